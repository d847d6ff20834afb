#include "windows/worksheet/WorksheetPrint.h"

#include "windows/base/CellText.h"
#include "windows/base/PageMatrix.h"
#include "windows/base/PaperOutput.h"
#include "workbench/Exceptions.h"
#include "workbench/PaperWords.h"
#include "workbench/worksheet/SheetPrint.h"
#include "workbench/worksheet/SheetWords.h"
#include "workbench/worksheet/Worksheet.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace brevanta {

namespace {

const SheetPrintSizes& kSizes = kSheetPrintSizes;

PageRows Rows(const PrintedMatrix& matrix)
{
    PageRows rows(static_cast<std::size_t>(matrix.rows));
    for (int r = 0; r < matrix.rows; ++r)
        for (int c = 0; c < matrix.cols; ++c) rows[static_cast<std::size_t>(r)] << Text(matrix.Entry(r, c));
    return rows;
}

// A task or an answer key entry on the page: its number and task code on a
// line, the matrices under it.
struct Piece {
    QString number;
    QString code;
    Equation equation;
    double headingHeight = 0;
    double width = 0;
    double height = 0;
    // Where it goes: the page, from 0, and its top left corner.
    int page = 0;
    double x = 0;
    double y = 0;
};

struct Fonts {
    QFont number;
    QFont code;
};

// The task's matrices, their rows `rowLines` line spacings apart (0: as a
// matrix is usually set).
Piece MakePiece(const Page& page, const Fonts& fonts, const PrintedTask& task, double points, double rowLines)
{
    std::vector<MatrixBlock> blocks;
    for (const PrintedMatrix& matrix : task.matrices) {
        MatrixBlock& block = blocks.emplace_back(Rows(matrix));
        if (!matrix.room.empty()) block.SetColumnRoom(Text(matrix.room));
        if (rowLines > 0) block.SetRowSpacing(rowLines);
    }
    Piece piece{Text(task.number), Text(task.code), Equation(std::move(blocks))};
    piece.equation.Fit(page, page.Width(), points, kSizes.smallestEntries);
    const QFontMetricsF numberMetrics = page.Metrics(fonts.number);
    const QFontMetricsF codeMetrics = page.Metrics(fonts.code);
    piece.headingHeight = numberMetrics.lineSpacing() + page.Mm(1.5);
    const double headingWidth = numberMetrics.horizontalAdvance(piece.number + QLatin1Char(' '))
        + codeMetrics.horizontalAdvance(piece.code);
    piece.width = std::max(headingWidth, piece.equation.Width());
    piece.height = piece.headingHeight + piece.equation.Height();
    return piece;
}

void DrawPiece(QPainter& painter, const Page& page, const Fonts& fonts, const Piece& piece)
{
    const QFontMetricsF numberMetrics = page.Metrics(fonts.number);
    painter.setFont(fonts.number);
    painter.drawText(QPointF(piece.x, piece.y + numberMetrics.ascent()), piece.number);
    painter.setFont(fonts.code);
    painter.drawText(QPointF(piece.x + numberMetrics.horizontalAdvance(piece.number + QLatin1Char(' ')),
                             piece.y + numberMetrics.ascent()),
                     piece.code);
    piece.equation.Draw(painter, piece.x, piece.y + piece.headingHeight);
}

// Where pieces go: in rows across the page, left to right, as many side by
// side as the width takes, and on to the next page where the next row would
// cross the bottom, so that no piece is ever split. The first page's pieces
// start at `firstTop`, the next pages' at `nextTop`. Returns the pages used.
struct Shelves {
    double width;
    double bottom;
    double across; // between pieces side by side
    double down; // between rows
};

int PlaceOnShelves(std::vector<Piece>& pieces, int firstPage, double firstTop, double nextTop, const Shelves& shelves)
{
    int page = firstPage;
    double top = firstTop;
    std::size_t next = 0;
    while (next < pieces.size()) {
        // The row: as many pieces as fit across.
        std::size_t end = next;
        double x = 0;
        double height = 0;
        while (end < pieces.size() && (end == next || x + pieces[end].width <= shelves.width)) {
            x += pieces[end].width + shelves.across;
            height = std::max(height, pieces[end].height);
            ++end;
        }
        const double firstTopOfPage = page == firstPage ? firstTop : nextTop;
        if (top + height > shelves.bottom && top > firstTopOfPage) {
            ++page;
            top = nextTop;
        }
        x = 0;
        for (std::size_t i = next; i < end; ++i) {
            pieces[i].page = page;
            pieces[i].x = x;
            pieces[i].y = top;
            x += pieces[i].width + shelves.across;
        }
        top += height + shelves.down;
        next = end;
    }
    return page - firstPage + 1;
}

// The title in lines across `width`, broken between words, and between
// letters where a word alone is wider than the page: never cut. A title too
// long for `most` of the page's height at its size goes smaller, so that
// the tasks still start on the first page.
std::unique_ptr<QTextLayout> TitleLines(const QString& title, QPaintDevice& device, double width, double most)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (double points = kSizes.title;; --points) {
        auto lines = std::make_unique<QTextLayout>(title, PageFont(points, true), &device);
        lines->setTextOption(option);
        lines->setCacheEnabled(true);
        double height = 0;
        lines->beginLayout();
        for (QTextLine line = lines->createLine(); line.isValid(); line = lines->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        lines->endLayout();
        if (height <= most || points <= kSizes.smallestTitle) return lines;
    }
}

} // namespace

int PrintWorksheet(const Worksheet& sheet, const QString& title, QPagedPaintDevice& device)
{
    const Page page(device);
    QPainter painter;
    if (!painter.begin(&device)) throw Exception(std::string(Tr(kCannotPaint)));

    const PrintedSheet printed = MakePrintedSheet(sheet, title.toStdString());
    const QFont footerFont = PageFont(kSizes.footer);
    const QFontMetricsF footerMetrics = page.Metrics(footerFont);
    const double bottom = page.Height() - 2.5 * footerMetrics.lineSpacing();
    const QFont nameFont = PageFont(kSizes.nameLine);
    const QFont headingFont = PageFont(kSizes.keyHeading, true);
    const double nameTop = page.Metrics(nameFont).lineSpacing() + page.Mm(5);
    const std::unique_ptr<QTextLayout> titleLines = TitleLines(Text(printed.title), device, page.Width(),
                                                               page.Height() / 3);
    const double titleTop = nameTop + titleLines->boundingRect().height() + page.Mm(6);
    const double keyTop = page.Metrics(headingFont).lineSpacing() + page.Mm(6);

    // The tasks: each its matrices and an empty grid to fill in.
    const Fonts taskFonts{PageFont(kSizes.taskNumber, true), PageFont(kSizes.taskCode)};
    std::vector<Piece> tasks;
    tasks.reserve(printed.tasks.size());
    for (const PrintedTask& task : printed.tasks)
        tasks.push_back(MakePiece(page, taskFonts, task, kSizes.taskEntries, kSizes.writingRows));
    const int taskPages = PlaceOnShelves(tasks, 0, titleTop, nameTop, {page.Width(), bottom, page.Mm(12), page.Mm(8)});

    // The answer key, from a page of its own: each task's product.
    const Fonts keyFonts{PageFont(kSizes.keyNumber, true), PageFont(kSizes.taskCode)};
    std::vector<Piece> key;
    key.reserve(printed.key.size());
    for (const PrintedTask& task : printed.key) key.push_back(MakePiece(page, keyFonts, task, kSizes.keyEntries, 0));
    const int keyPages = key.empty()
        ? 0
        : PlaceOnShelves(key, taskPages, keyTop, 0, {page.Width(), bottom, page.Mm(10), page.Mm(6)});
    const int pages = taskPages + keyPages;

    std::size_t nextTask = 0;
    std::size_t nextKey = 0;
    for (int number = 0; number < pages; ++number) {
        if (number > 0 && !device.newPage()) throw Exception(std::string(Tr(kNoNewPage)));
        if (number < taskPages) {
            painter.setFont(nameFont);
            painter.drawText(QPointF(0, page.Metrics(nameFont).ascent()), Text(printed.nameLine));
            if (number == 0) titleLines->draw(&painter, QPointF(0, nameTop));
            for (; nextTask < tasks.size() && tasks[nextTask].page == number; ++nextTask)
                DrawPiece(painter, page, taskFonts, tasks[nextTask]);
        } else {
            if (number == taskPages) {
                painter.setFont(headingFont);
                painter.drawText(QPointF(0, page.Metrics(headingFont).ascent()), Text(printed.keyHeading));
            }
            for (; nextKey < key.size() && key[nextKey].page == number; ++nextKey)
                DrawPiece(painter, page, keyFonts, key[nextKey]);
        }
        painter.setFont(footerFont);
        const double baseline = page.Height() - footerMetrics.descent();
        painter.drawText(QPointF(0, baseline), Text(printed.codeLine));
        const QString pageText = Text(PageOfPages(number + 1, pages));
        painter.drawText(QPointF(page.Width() - footerMetrics.horizontalAdvance(pageText), baseline), pageText);
    }
    // The end is where a printer or the print system may refuse the job.
    if (!painter.end()) throw Exception(std::string(Tr(kPagesNotFinished)));
    return pages;
}

int WriteWorksheetPdf(const Worksheet& sheet, const QString& title, const QString& path, const QPageLayout& layout)
{
    return WritePdfWhole([&](QPagedPaintDevice& device) { return PrintWorksheet(sheet, title, device); },
                         Text(SheetTitle(title.toStdString())), path, layout);
}

QPageLayout WorksheetPdfLayout()
{
    return DefaultPdfLayout();
}

int PrintWorksheetOnPrinter(const Worksheet& sheet, const QString& title, QWidget* parent)
{
    const std::optional<int> pages = PrintPages(
        parent, Text(SheetTitle(title.toStdString())),
        [&](QPagedPaintDevice& device) { return PrintWorksheet(sheet, title, device); }, kSheetPrinterFailed);
    return pages.value_or(0);
}

} // namespace brevanta
