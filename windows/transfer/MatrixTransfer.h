#pragma once

namespace brevanta {

class TForm1;

// Copy matrix and Paste matrix, and the copies of the worked product and of
// the step log, in the main window's menu and on their shortcuts.
void AddMatrixTransferFeature(TForm1& form1);

} // namespace brevanta
