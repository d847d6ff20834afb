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

// The program's own colours (workbench/view/Colours.h) as Qt draws them.
using ProgramColours = ProgramColoursOf<QColor>;

// The colours for a palette: the core's ColoursOn its window and base
// colours.
ProgramColours ColoursFor(const QPalette& palette);

} // namespace brevanta
