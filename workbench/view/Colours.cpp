/*
 * Picks the program's colours for a window. The designed set is kept as it is, except that the
 * status text and brackets are lightened against a dark window and the cell frames against a dark
 * grid base, each only as far as its contrast target needs.
 */
#include "workbench/view/Colours.h"

#include <initializer_list>

namespace brevanta {

ProgramColourSet ColoursOn(Rgb window, Rgb base)
{
    using namespace designed;
    ProgramColourSet colours{kBlue, kRed, kBlue, kRed, kMarkFrame, kRightFrame, kWrongFrame};
    if (IsDark(window)) {
        colours.stat1 = LightenedToContrast(kBlue, window, kTextContrast);
        colours.stat2 = LightenedToContrast(kRed, window, kTextContrast);
        colours.zilLine1 = LightenedToContrast(kBlue, window, kGraphicsContrast);
        colours.zilLine2 = LightenedToContrast(kRed, window, kGraphicsContrast);
    }
    if (IsDark(base)) {
        for (Rgb* frame : {&colours.markFrame, &colours.rightFrame, &colours.wrongFrame})
            *frame = LightenedToContrast(*frame, base, kGraphicsContrast);
    }
    return colours;
}

} // namespace brevanta
