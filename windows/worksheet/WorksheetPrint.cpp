#include "windows/worksheet/WorksheetPrint.h"

#include "windows/base/CellText.h"
#include "windows/base/PageMatrix.h"
#include "windows/base/PaperOutput.h"
#include "workbench/Exceptions.h"
#include "workbench/PaperWords.h"
#include "workbench/worksheet/SheetWords.h"
#include "workbench/worksheet/Worksheet.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace brevanta {

namespace {

// The entries of the tasks: as large as on a printed textbook page, smaller
// only for a task too wide for the paper (nine columns of two-digit entries).
constexpr double kTaskPoints = 11;
constexpr double kKeyPoints = 10;
constexpr double kSmallestPoints = 4;
// Rows of a task this many lines apart: room to write the product by hand,
// and the factors' rows level with the rows of the grid to fill in.
constexpr double kWritingRows = 1.9;

PageRows Entries(const std::vector<std::int32_t>& values, int rows, int cols)
{
    PageRows page(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            page[static_cast<std::size_t>(r)] << QString::number(values[static_cast<std::size_t>(r * cols + c)]);
    return page;
}

PageRows Blank(int rows, int cols)
{
    return PageRows(static_cast<std::size_t>(rows), QStringList(cols, QString()));
}

// Room in each blank cell for the longest product entry the task's sizes
// and range can give, and a digit more, as handwriting is larger than print.
// The same for every task of a shape, so the grid gives nothing away.
QString ProductRoom(const TaskSpec& spec)
{
    const long long most = std::max(std::llabs(LowestEntry(spec.range)), std::llabs(HighestEntry(spec.range)));
    const std::string bound = std::to_string(most * most * spec.inner);
    const bool signedEntries = LowestEntry(spec.range) < 0;
    return QString(signedEntries ? QStringLiteral("-") : QString())
        + QString(static_cast<qsizetype>(bound.size() + 1), QLatin1Char('0'));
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

Piece MakePiece(const Page& page, const Fonts& fonts, int number, const std::string& code, Equation equation,
                double points)
{
    Piece piece{Text(TaskNumber(number)), Text(PrintedTaskCode(code)), std::move(equation)};
    piece.equation.Fit(page, page.Width(), points, kSmallestPoints);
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
    constexpr double kTitlePoints = 15;
    constexpr double kSmallestTitlePoints = 8;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (double points = kTitlePoints;; --points) {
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
        if (height <= most || points <= kSmallestTitlePoints) return lines;
    }
}

} // namespace

int PrintWorksheet(const Worksheet& sheet, const QString& title, QPagedPaintDevice& device)
{
    const Page page(device);
    QPainter painter;
    if (!painter.begin(&device)) throw Exception(std::string(Tr(kCannotPaint)));

    const QFont footerFont = PageFont(8);
    const QFontMetricsF footerMetrics = page.Metrics(footerFont);
    const double bottom = page.Height() - 2.5 * footerMetrics.lineSpacing();
    const QFont nameFont = PageFont(10);
    const QFont headingFont = PageFont(14, true);
    const double nameTop = page.Metrics(nameFont).lineSpacing() + page.Mm(5);
    const std::unique_ptr<QTextLayout> titleLines = TitleLines(Text(SheetTitle(title.toStdString())), device,
                                                               page.Width(), page.Height() / 3);
    const double titleTop = nameTop + titleLines->boundingRect().height() + page.Mm(6);
    const double keyTop = page.Metrics(headingFont).lineSpacing() + page.Mm(6);

    // The tasks: each its matrices and an empty grid to fill in.
    const Fonts taskFonts{PageFont(kTaskPoints, true), PageFont(8)};
    std::vector<Piece> tasks;
    const std::vector<SheetTask>& sheetTasks = sheet.tasks;
    tasks.reserve(sheetTasks.size());
    for (std::size_t i = 0; i < sheetTasks.size(); ++i) {
        const Task& task = sheetTasks[i].task;
        const TaskSpec& spec = task.spec;
        std::vector<MatrixBlock> blocks{MatrixBlock(Entries(task.factor1, spec.rows1, spec.inner)),
                                        MatrixBlock(Entries(task.factor2, spec.inner, spec.cols2)),
                                        MatrixBlock(Blank(spec.rows1, spec.cols2))};
        blocks[2].SetColumnRoom(ProductRoom(spec));
        for (MatrixBlock& block : blocks) block.SetRowSpacing(kWritingRows);
        tasks.push_back(MakePiece(page, taskFonts, static_cast<int>(i + 1), sheetTasks[i].code,
                                  Equation(std::move(blocks)), kTaskPoints));
    }
    const int taskPages = PlaceOnShelves(tasks, 0, titleTop, nameTop, {page.Width(), bottom, page.Mm(12), page.Mm(8)});

    // The answer key, from a page of its own: each task's product.
    const Fonts keyFonts{PageFont(kKeyPoints, true), PageFont(8)};
    std::vector<Piece> key;
    if (sheet.settings.answerKey) {
        key.reserve(sheetTasks.size());
        for (std::size_t i = 0; i < sheetTasks.size(); ++i) {
            const Task& task = sheetTasks[i].task;
            std::vector<MatrixBlock> blocks{MatrixBlock(Entries(task.product, task.spec.rows1, task.spec.cols2))};
            key.push_back(MakePiece(page, keyFonts, static_cast<int>(i + 1), sheetTasks[i].code,
                                    Equation(std::move(blocks)), kKeyPoints));
        }
    }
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
            painter.drawText(QPointF(0, page.Metrics(nameFont).ascent()), Text(std::string(Tr(kNameClassDate))));
            if (number == 0) titleLines->draw(&painter, QPointF(0, nameTop));
            for (; nextTask < tasks.size() && tasks[nextTask].page == number; ++nextTask)
                DrawPiece(painter, page, taskFonts, tasks[nextTask]);
        } else {
            if (number == taskPages) {
                painter.setFont(headingFont);
                painter.drawText(QPointF(0, page.Metrics(headingFont).ascent()),
                                 Text(std::string(Tr(kAnswerKeyHeading))));
            }
            for (; nextKey < key.size() && key[nextKey].page == number; ++nextKey)
                DrawPiece(painter, page, keyFonts, key[nextKey]);
        }
        painter.setFont(footerFont);
        const double baseline = page.Height() - footerMetrics.descent();
        painter.drawText(QPointF(0, baseline), Text(SheetCodeLine(sheet.code)));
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
