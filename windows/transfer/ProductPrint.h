#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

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

// Where Export PDF… writes: asks the user for a path, starting from
// `suggested`; an empty path means the user cancelled. Tests put their own
// in place of the file dialog, which would wait for a person.
using PdfPathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
// Returns the chooser it replaces; an empty one restores the dialog.
PdfPathChooser SetPdfPathChooser(PdfPathChooser chooser);

// Sets up the printer for Print…; false when the user cancelled. The
// default is the print dialog.
using PrinterSetup = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrinterSetup SetPrinterSetup(PrinterSetup setup);

} // namespace brevanta
