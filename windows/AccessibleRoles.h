#pragma once

namespace brevanta {

// Gives the program's own kinds of controls the roles assistive technology
// knows them by: the main window is a window (a frame over AT-SPI), the
// About window a dialog, every other window of our own (the practice window)
// a window or a dialog as it is on screen, a bevel is a separator line, the
// dimension panel is a group, an edge line is a picture, the announcer a
// notification; an editable grid is a table whose current cell is its
// editor. Without it they would be anonymous fillers.
// Safe to call more than once.
void InstallAccessibleRoles();

} // namespace brevanta
