#pragma once

namespace brevanta {

// The window layouts name the faces "MS Sans Serif" and "Courier New". Those
// names stay what the program reads and writes; they render with installed
// fonts of the same metrics (Liberation Sans and Liberation Mono).
void RegisterFontSubstitutions();

} // namespace brevanta
