/*
 * Adds Print… and Export PDF… to the main window's Product section; both hand PrintProduct to the
 * shared paper output as a page-painting callback and announce the page count that comes back.
 * PrintProduct measures everything first (title, the bracketed equation, the heading and the step
 * log's columns) so that it knows the total page count before drawing. Only then does it paint the
 * first page and fill each page's log columns, ending every page with a "Page n of N" footer.
 * Without a worked product there is no log, so the output is one page carrying a note instead.
 */
#include "windows/transfer/ProductPrint.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/PageMatrix.h"
#include "windows/base/ProgramActions.h"
#include "workbench/Exceptions.h"
#include "workbench/transfer/SpokenTransfer.h"
#include "workbench/transfer/WorkedProduct.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace brevanta {

namespace {

PageRows Rows(const MatrixRows& matrix)
{
    // Turns each row of stored strings into the display text that MatrixBlock takes, keeping row
    // and entry order.
    PageRows rows;
    rows.reserve(matrix.size());
    for (const auto& row : matrix) {
        QStringList& entries = rows.emplace_back();
        entries.reserve(static_cast<qsizetype>(row.size()));
        for (const std::string& entry : row) entries << Text(entry);
    }
    return rows;
}

QString DocumentTitle(const Workbench& wb)
{
    return Text(ProductTitle(ShownMatrix(wb.m1), ShownMatrix(wb.m2)));
}

QString SuggestedName(const Workbench& wb)
{
    return QCoreApplication::translate("ProductPrint", "Matrix product %1x%2 by %3x%4.pdf")
        .arg(wb.m1.RowCount())
        .arg(wb.m1.ColCount())
        .arg(wb.m2.RowCount())
        .arg(wb.m2.ColCount());
}

// The document's pages as PrintProduct lays them out.
PaintPages ProductPages(const Workbench& wb)
{
    // The callback holds `wb` by reference, so it must be run before the Workbench goes away; both
    // callers run it at once.
    return [&wb](QPagedPaintDevice& device) { return PrintProduct(wb, device); };
}

void PrintToPrinter(TForm1& form)
{
    const Workbench& wb = form.State();
    // Only a returned page count is announced; an empty result says nothing.
    const std::optional<int> pages = PrintPages(&form, DocumentTitle(wb), ProductPages(wb), kPrinterFailed);
    if (pages) form.announcer->Say(Text(PrintedWords(*pages)));
}

void ExportPdf(TForm1& form)
{
    const Workbench& wb = form.State();
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(SuggestedName(wb));
    const QString path = AskSavePath(&form,
                                     {QCoreApplication::translate("ProductPrint", "Export PDF"),
                                      QCoreApplication::translate("ProductPrint", "PDF files (*.pdf)"),
                                      QStringLiteral("pdf")},
                                     suggested);
    // An empty path ends the export with nothing written or announced.
    if (path.isEmpty()) return;
    // A4 portrait with 15 mm margins on every side; the page count returned here feeds the spoken
    // confirmation.
    const int pages = WritePdfWhole(ProductPages(wb), DocumentTitle(wb), path,
                                    QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    form.announcer->Say(Text(ExportedWords(pages, QFileInfo(path).fileName().toStdString())));
}

} // namespace

int PrintProduct(const Workbench& wb, QPagedPaintDevice& device)
{
    const Page page(device);
    QPainter painter;
    if (!painter.begin(&device)) throw Exception(std::string(Tr(kCannotPaint)));
    // With a worked product, the factors printed are the ones it was worked from, so equation and
    // log agree; before any product, the matrices shown are printed instead.
    const std::optional<WorkedProduct> product = FindWorkedProduct(wb);
    const MatrixRows factor1 = product ? product->factor1 : ShownMatrix(wb.m1);
    const MatrixRows factor2 = product ? product->factor2 : ShownMatrix(wb.m2);

    const QFont footerFont = PageFont(8);
    // Two footer line spacings stay free at the foot of every page, and log rows never go below
    // `bottom`.
    const double footerHeight = 2 * page.Metrics(footerFont).lineSpacing();
    const double bottom = page.Height() - footerHeight;

    // The first page: title, the equation, the note or the log's heading.
    double y = 0;
    const QFont titleFont = PageFont(14, true);
    const QString title = Text(ProductTitle(factor1, factor2));
    const QFontMetricsF titleMetrics = page.Metrics(titleFont);
    const auto drawTitle = [&] {
        painter.setFont(titleFont);
        painter.drawText(QPointF(0, titleMetrics.ascent()), title);
    };
    // Only the title's height is reserved here; it is drawn later, once the page count is known.
    y += titleMetrics.lineSpacing() + page.Mm(6);

    std::vector<MatrixBlock> blocks{
        MatrixBlock(Rows(factor1), QCoreApplication::translate("ProductPrint", "Matrix 1")),
        MatrixBlock(Rows(factor2), QCoreApplication::translate("ProductPrint", "Matrix 2"))};
    if (product) blocks.emplace_back(Rows(product->result), QCoreApplication::translate("ProductPrint", "Result"));
    Equation equation(std::move(blocks));
    equation.Fit(page, page.Width(), 11);
    const double equationTop = y;
    y += equation.Height() + page.Mm(8);

    const QFont noteFont = PageFont(10);
    const QFont headingFont = PageFont(10, true);
    const QFont logFont = PageFont(7);
    const QFontMetricsF logMetrics = page.Metrics(logFont);
    const std::vector<std::string> noLines;
    // Without a product the log is empty, so the layout below comes out as a single page holding
    // the note.
    const std::vector<std::string>& lines = product ? wb.Memo1.Items() : noLines;
    const QString heading = Text(StepsHeading(static_cast<int>(lines.size())));
    const double headingTop = y;
    if (product) y += 1.5 * page.Metrics(headingFont).lineSpacing();

    // The log in newspaper columns, as many as its longest line allows.
    double longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, logMetrics.horizontalAdvance(Text(line)));
    const double gap = page.Mm(6);
    const int columns = std::clamp(static_cast<int>((page.Width() + gap) / (longest + gap)), 1, 6);
    const double columnWidth = (page.Width() - gap * (columns - 1)) / columns;
    const double lineHeight = logMetrics.lineSpacing();
    // This is 0 when the equation and heading fill the first page, and then the whole log moves to
    // later pages; pageRows is at least 1, so pageLines never divides by zero.
    const int firstPageRows = std::max(0, static_cast<int>((bottom - y) / lineHeight));
    const int pageRows = std::max(1, static_cast<int>(bottom / lineHeight));
    const auto lineCount = static_cast<long long>(lines.size());
    const long long firstPageLines = static_cast<long long>(firstPageRows) * columns;
    const long long pageLines = static_cast<long long>(pageRows) * columns;
    // Rounds up. Example: 100 lines, 30 on page one and 50 per later page give 1 + (70+49)/50 = 3
    // pages.
    const int pages = lineCount <= firstPageLines
        ? 1
        : 1 + static_cast<int>((lineCount - firstPageLines + pageLines - 1) / pageLines);

    const auto drawFooter = [&](int number) {
        painter.setFont(footerFont);
        const QString text = QCoreApplication::translate("ProductPrint", "Page %1 of %2").arg(number).arg(pages);
        const QFontMetricsF metrics = page.Metrics(footerFont);
        painter.drawText(
            QPointF((page.Width() - metrics.horizontalAdvance(text)) / 2, page.Height() - metrics.descent()), text);
    };

    drawTitle();
    equation.Draw(painter, (page.Width() - equation.Width()) / 2, equationTop);
    if (!product) {
        painter.setFont(noteFont);
        painter.drawText(QRectF(0, headingTop, page.Width(), bottom - headingTop), Qt::TextWordWrap,
                         Text(std::string(Tr(kNoProductNote))));
    } else {
        painter.setFont(headingFont);
        painter.drawText(QPointF(0, headingTop + page.Metrics(headingFont).ascent()), heading);
    }

    // `next` carries on across pages, and each page fills its columns top to bottom, then left to
    // right.
    std::size_t next = 0;
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) {
            if (!device.newPage()) throw Exception(std::string(Tr(kNoNewPage)));
            // Later pages have no title or equation, so their log starts at the top.
            y = 0;
        }
        const int rows = number == 1 ? firstPageRows : pageRows;
        painter.setFont(logFont);
        for (int column = 0; column < columns && next < lines.size(); ++column) {
            const double x = column * (columnWidth + gap);
            for (int row = 0; row < rows && next < lines.size(); ++row, ++next)
                painter.drawText(QPointF(x, y + row * lineHeight + logMetrics.ascent()), Text(lines[next]));
        }
        drawFooter(number);
    }
    // The end is where a printer or the print system may refuse the job.
    if (!painter.end()) throw Exception(std::string(Tr(kPagesNotFinished)));
    return pages;
}

void AddPrintFeature(TForm1& form1)
{
    using Section = ProgramActions::Section;
    // The actions keep a pointer to the form, so the form must outlive them.
    TForm1* form = &form1;
    form1.Actions().Add(Section::Product, QCoreApplication::translate("ProductPrint", "Print\u2026"),
                        StandardShortcuts(QKeySequence::Print, {QKeySequence(Qt::CTRL | Qt::Key_P)}),
                        [form](QWidget*) { PrintToPrinter(*form); });
    form1.Actions().Add(Section::Product, QCoreApplication::translate("ProductPrint", "Export PDF\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, [form](QWidget*) { ExportPdf(*form); });
}

} // namespace brevanta
