#pragma once

namespace brevanta {

// Gives the program's own kinds of controls the roles assistive technology
// knows them by: the two windows are windows, a bevel is a separator line,
// the dimension panel is a group, an edge line is a picture. Without it they
// would all be anonymous fillers. Safe to call more than once.
void InstallAccessibleRoles();

} // namespace brevanta
