#pragma once

#include <QColor>

class QPalette;

namespace brevanta {

// The designed colours, as they show on a light window: the status lines'
// and brackets' blue and red, the step marks' tint and frame, and the tints
// and frames of a practice check's right and wrong cells.
namespace designed {
inline constexpr QColor kBlue{0, 0, 255};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kMarkTint{0xff, 0xe2, 0x9a};
inline constexpr QColor kMarkFrame{0x8f, 0x34, 0x00};
inline constexpr QColor kRightTint{0xd4, 0xee, 0xcc};
inline constexpr QColor kRightFrame{0x1e, 0x5c, 0x1e};
inline constexpr QColor kWrongTint{0xff, 0xd8, 0xcc};
inline constexpr QColor kWrongFrame{0x9c, 0x1c, 0x00};
} // namespace designed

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

// The colours for a palette. On a light window they are the designed ones,
// exactly. On a dark one (a dark desktop style, a high-contrast theme) the
// designed blue and red would all but vanish, so they give way to lighter
// variants of themselves that stay readable against the window colour:
// 4.5 : 1 for the text, 3 : 1 for the brackets; the frames of marked
// cells likewise against the grid's base colour.
ProgramColours ColoursFor(const QPalette& palette);

} // namespace brevanta
