#pragma once

#include "workbench/view/Contrast.h"

namespace brevanta {

// The designed colours, as they show on a light window: the status lines'
// and brackets' blue and red, the step marks' tint, text and frame, and the
// tints and frames of a practice check's right and wrong cells.
namespace designed {
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kMarkTint{0xff, 0xe2, 0x9a};
inline constexpr Rgb kMarkText{0x00, 0x00, 0x00};
inline constexpr Rgb kMarkFrame{0x8f, 0x34, 0x00};
inline constexpr Rgb kRightTint{0xd4, 0xee, 0xcc};
inline constexpr Rgb kRightFrame{0x1e, 0x5c, 0x1e};
inline constexpr Rgb kWrongTint{0xff, 0xd8, 0xcc};
inline constexpr Rgb kWrongFrame{0x9c, 0x1c, 0x00};
} // namespace designed

// The program's own colours, beyond the desktop's or the browser's: the
// status lines, the brackets joining the dimensions, and the frames of
// marked cells. Every front end draws them from here, each in its own type
// of colour.
template <typename Colour>
struct ProgramColoursOf {
    Colour stat1; // blue: can the matrices be multiplied
    Colour stat2; // red: what the result will be
    Colour zilLine1; // blue bracket, the inner dimensions
    Colour zilLine2; // red bracket, the outer dimensions
    Colour markFrame; // frame of a cell the selected log line is about
    Colour rightFrame; // frame of a practice cell worked out right
    Colour wrongFrame; // frame of a practice cell worked out wrong

    // The same colours in another type: convert(colour) for each.
    template <typename Convert>
    auto Converted(Convert convert) const -> ProgramColoursOf<decltype(convert(stat1))>
    {
        return {convert(stat1),     convert(stat2),      convert(zilLine1),  convert(zilLine2),
                convert(markFrame), convert(rightFrame), convert(wrongFrame)};
    }
};
using ProgramColourSet = ProgramColoursOf<Rgb>;

// The colours on a window of colour `window` whose grids and fields are
// `base`. On a light window they are the designed ones, exactly. On a dark
// one (a dark desktop style or colour scheme, a high-contrast theme) the
// designed blue and red would all but vanish, so they give way to lighter
// variants of themselves that stay readable against the window: 4.5 : 1
// for the text, 3 : 1 for the brackets; the frames of marked cells likewise
// against the grids' base.
ProgramColourSet ColoursOn(Rgb window, Rgb base);

} // namespace brevanta
