#pragma once

class QFont;

namespace brevanta {

// A font of the window layouts: a face by name, a character height in
// pixels, bold or not.
QFont LayoutFont(const char* family, int pixelHeight, bool bold = false);

// The window layouts name the faces "MS Sans Serif" and "Courier New". Those
// names stay what the program reads and writes; they render with installed
// fonts of the same metrics (Liberation Sans and Liberation Mono).
void RegisterFontSubstitutions();

} // namespace brevanta
