#pragma once

class QLabel;

namespace brevanta {

// Marks a label that takes the size of its caption.
void MarkFitsText(QLabel* label);
// Sizes a label marked so to its caption: at the designed size as QLabel
// does; zoomed, to the designed size multiplied by the level, as every
// other control. Hinted text does not grow exactly with its font (a line
// of 277 pixels becomes 353 at 125 % instead of 346), so where the caption
// would outgrow its place the zoomed font is narrowed by those few per
// cent rather than the caption cut off.
void FitText(QLabel* label);

// What FitText needs to know of a label marked so: whether it is, its place
// and font at the designed size (recorded before it is first zoomed), and
// the level it is shown at.
bool FitsText(const QLabel& label);
void RecordDesignedText(QLabel& label);
void SetTextLevel(QLabel& label, int percent);

} // namespace brevanta
