#pragma once

#include "workbench/view/Colours.h"

#include <QColor>

class QPalette;

namespace brevanta {

// A colour of the core (the designed ones: workbench/view/Colours.h) as Qt
// draws it.
constexpr QColor ToQColor(Rgb colour)
{
    return {colour.r, colour.g, colour.b};
}

// The program's own colours, beyond the palette's: the status lines, the
// brackets joining the dimensions, and the frame of a marked cell. The
// window and the grids draw them from here and from nowhere else.
struct ProgramColours {
    QColor stat1; // blue: can the matrices be multiplied
    QColor stat2; // red: what the result will be
    QColor zilLine1; // blue bracket, the inner dimensions
    QColor zilLine2; // red bracket, the outer dimensions
    QColor markFrame; // frame of a cell the selected log line is about
    QColor rightFrame; // frame of a practice cell worked out right
    QColor wrongFrame; // frame of a practice cell worked out wrong
};

// The colours for a palette: the core's ColoursOn its window and base
// colours.
ProgramColours ColoursFor(const QPalette& palette);

} // namespace brevanta
