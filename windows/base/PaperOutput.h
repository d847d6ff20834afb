#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace brevanta {

// Lays out a document on the pages of `device` and returns the number of
// pages. Throws when the device cannot be painted on.
using PaintPages = std::function<int(QPagedPaintDevice& device)>;

// Writes the pages as a PDF file at `path`, titled `title`, with Brevanta
// as its creator: beside it first, and in its place only once every byte
// has reached the disk, so that a failure never leaves half a PDF where a
// good one was. Returns the number of pages.
int WritePdfWhole(const PaintPages& paint, const QString& title, const QString& path, const QPageLayout& layout);

// The layout of a PDF made without a printer: the default printer's page
// size, or where there is none the one of the user's country (Letter in the
// United States, A4 elsewhere), upright, with margins of 15 mm.
QPageLayout DefaultPdfLayout();

// Sets up the printer for Print…; false when the user cancelled. The
// default is the print dialog.
using PrinterSetup = std::function<bool(QPrinter& printer, QWidget* parent)>;
// Returns the setup it replaces; an empty one restores the print dialog.
PrinterSetup SetPrinterSetup(PrinterSetup setup);

// Print…: the printer set up, then the pages printed; the number of pages,
// none when the user cancelled. Printed to a PDF file, the file is written
// as WritePdfWhole writes it. A print system that refuses the job throws
// `printerFailed`.
std::optional<int> PrintPages(QWidget* parent, const QString& title, const PaintPages& paint,
                              std::string_view printerFailed);

// Where a Save As… writes: asks the user for a path, starting from
// `suggested`; an empty path means the user cancelled. Tests put their own
// in place of the file dialog, which would wait for a person.
using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
// Returns the chooser it replaces; an empty one restores the dialog.
SavePathChooser SetSavePathChooser(SavePathChooser chooser);

// What a Save As… saves: the dialog's caption, its filter ("PDF files
// (*.pdf)") and the suffix a name typed without one gets ("pdf").
struct SaveKind {
    QString caption;
    QString filter;
    QString suffix;
};

// Asks where to save, starting from `suggested`, and returns the path that
// will really be written, the suffix added; empty when the user cancelled,
// or declined to replace a file of that name.
QString AskSavePath(QWidget* parent, const SaveKind& kind, const QString& suggested);

} // namespace brevanta
