#pragma once

#include "windows/base/PaperOutput.h"

class QPagedPaintDevice;

namespace brevanta {

class TForm1;
class Workbench;

// Print… and Export PDF… in the main window's menu and on their shortcuts.
void AddPrintFeature(TForm1& form1);

// Lays out the worked product on the pages of `device`: a title with the
// two sizes, the three matrices in brackets, the whole step log in columns
// and page numbers; before any product, the two factors and a note that no
// product has been made. Returns the number of pages. Throws when the device
// cannot be painted on.
int PrintProduct(const Workbench& wb, QPagedPaintDevice& device);

} // namespace brevanta
