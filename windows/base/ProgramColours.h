#pragma once

#include <QColor>

class QPalette;

namespace brevanta {

// The program's own colours, beyond the palette's: the status lines, the
// brackets joining the dimensions, and the frame of a marked cell. The
// window and the grids draw them from here and from nowhere else.
struct ProgramColours {
    QColor stat1;      // blue: can the matrices be multiplied
    QColor stat2;      // red: what the result will be
    QColor zilLine1;   // blue bracket, the inner dimensions
    QColor zilLine2;   // red bracket, the outer dimensions
    QColor markFrame;  // frame of a cell the selected log line is about
    QColor rightFrame; // frame of a practice cell worked out right
    QColor wrongFrame; // frame of a practice cell worked out wrong
};

// The colours for a palette. On a light window they are the designed ones,
// exactly. On a dark one (a dark desktop style, a high-contrast theme) the
// designed blue and red would all but vanish, so they give way to lighter
// variants of themselves that stay readable against the window colour:
// 4.5 : 1 for the text, 3 : 1 for the brackets; the frames of marked
// cells likewise against the grid's base colour.
ProgramColours ColoursFor(const QPalette& palette);

} // namespace brevanta
