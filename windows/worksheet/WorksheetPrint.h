#pragma once

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace brevanta {

struct Worksheet;

// Lays out the worksheet on the pages of `device`. The task pages: a line
// for the student's name, class and date at the top of each, the title on
// the first, then the numbered tasks, each as matrix 1 × matrix 2 = an
// empty bracketed grid of the product's size, with its task code; a task is
// never split across pages. If the sheet has one, the answer key follows
// on pages of its own: each task's number, code and product. Every page
// carries the sheet code and its number. `title` is printed as typed, or
// the default title when blank. Returns the number of pages; throws when
// the device cannot be painted on.
int PrintWorksheet(const Worksheet& sheet, const QString& title, QPagedPaintDevice& device);

// Writes the worksheet as a PDF file at `path`, whole or not at all: a
// failure throws brevanta::Exception with the system's reason and leaves
// any file that was there as it was. Needs no window and no display.
// Returns the number of pages.
int WriteWorksheetPdf(const Worksheet& sheet, const QString& title, const QString& path, const QPageLayout& layout);

// The page layout a PDF is made with when no printer says otherwise: the
// default printer's paper, or the paper of the user's country (Letter in
// the United States, A4 elsewhere), with margins of 15 mm.
QPageLayout WorksheetPdfLayout();

// Print…: the print dialog, then the pages; the number of pages printed,
// 0 when the user cancelled.
int PrintWorksheetOnPrinter(const Worksheet& sheet, const QString& title, QWidget* parent);

} // namespace brevanta
