#include "windows/transfer/ProductPrint.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/ProgramActions.h"
#include "windows/base/SaveFile.h"
#include "workbench/Exceptions.h"
#include "workbench/transfer/SpokenTransfer.h"
#include "workbench/transfer/WorkedProduct.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>

namespace brevanta {

namespace {

PdfPathChooser& Chooser()
{
    static PdfPathChooser chooser;
    return chooser;
}

PrinterSetup& Setup()
{
    static PrinterSetup setup;
    return setup;
}

const QString kTimes = QStringLiteral("\u00D7");
// Liberation Sans is what the window's "MS Sans Serif" is drawn with; its
// digits all have one width, so the columns of numbers line up.
const QString kFace = QStringLiteral("Liberation Sans");

QFont PageFont(double points, bool bold = false)
{
    QFont font(kFace);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lengths on the page, in the device's own units.
class Page {
public:
    explicit Page(QPagedPaintDevice& device) : device_(device) {}
    double Mm(double mm) const { return mm * device_.logicalDpiY() / 25.4; }
    double Width() const { return device_.width(); }
    double Height() const { return device_.height(); }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

private:
    QPagedPaintDevice& device_;
};

// A matrix set in brackets, its columns right-aligned.
class MatrixBlock {
public:
    MatrixBlock(const MatrixRows& rows, QString label) : rows_(rows), label_(std::move(label)) {}

    void Measure(const Page& page, const QFont& font)
    {
        font_ = font;
        const QFontMetricsF metrics = page.Metrics(font);
        widths_.assign(rows_.empty() ? 0 : rows_.front().size(), metrics.horizontalAdvance(QStringLiteral("0")));
        for (const auto& row : rows_)
            for (std::size_t c = 0; c < row.size(); ++c)
                widths_[c] = std::max(widths_[c], metrics.horizontalAdvance(Text(row[c])));
        em_ = metrics.height();
        gap_ = 0.8 * em_;
        rowHeight_ = 1.35 * metrics.lineSpacing();
        ascent_ = metrics.ascent();
        const QFontMetricsF labelMetrics = page.Metrics(LabelFont());
        labelHeight_ = 1.6 * labelMetrics.lineSpacing();
        labelWidth_ = labelMetrics.horizontalAdvance(label_);
    }
    double Width() const
    {
        double width = 2 * Inset();
        for (double w : widths_) width += w;
        if (!widths_.empty()) width += gap_ * static_cast<double>(widths_.size() - 1);
        return std::max(width, labelWidth_);
    }
    double BodyHeight() const { return rowHeight_ * static_cast<double>(rows_.size()) + 0.3 * em_; }
    double LabelHeight() const { return labelHeight_; }

    // Draws the label at `top` and the body under it, the body's middle at
    // `middle`.
    void Draw(QPainter& painter, double left, double labelTop, double middle) const
    {
        painter.setFont(LabelFont());
        painter.drawText(QPointF(left + (Width() - labelWidth_) / 2, labelTop + painter.fontMetrics().ascent()),
                         label_);
        const double bodyWidth = Width() - (labelWidth_ > BodyWidth() ? labelWidth_ - BodyWidth() : 0);
        const double x0 = left + (Width() - bodyWidth) / 2;
        const double top = middle - BodyHeight() / 2;
        const double bottom = top + BodyHeight();
        const double serif = 0.3 * em_;
        QPen pen = painter.pen();
        pen.setWidthF(0.06 * em_);
        painter.setPen(pen);
        const double right = x0 + bodyWidth;
        painter.drawPolyline(QPolygonF({QPointF(x0 + serif, top), QPointF(x0, top), QPointF(x0, bottom),
                                        QPointF(x0 + serif, bottom)}));
        painter.drawPolyline(QPolygonF({QPointF(right - serif, top), QPointF(right, top), QPointF(right, bottom),
                                        QPointF(right - serif, bottom)}));
        painter.setFont(font_);
        const QFontMetricsF metrics(font_, painter.device());
        double y = top + 0.15 * em_ + (rowHeight_ - metrics.height()) / 2 + ascent_;
        for (const auto& row : rows_) {
            double x = x0 + Inset();
            for (std::size_t c = 0; c < row.size(); ++c) {
                const QString entry = Text(row[c]);
                painter.drawText(QPointF(x + widths_[c] - metrics.horizontalAdvance(entry), y), entry);
                x += widths_[c] + gap_;
            }
            y += rowHeight_;
        }
    }

private:
    double Inset() const { return 0.7 * em_; }
    double BodyWidth() const
    {
        double width = 2 * Inset();
        for (double w : widths_) width += w;
        if (!widths_.empty()) width += gap_ * static_cast<double>(widths_.size() - 1);
        return width;
    }
    QFont LabelFont() const { return PageFont(std::max(6.0, font_.pointSizeF() * 0.8)); }

    const MatrixRows& rows_;
    QString label_;
    QFont font_;
    std::vector<double> widths_;
    double em_ = 0, gap_ = 0, rowHeight_ = 0, ascent_ = 0, labelHeight_ = 0, labelWidth_ = 0;
};

// The matrices with "×" and "=" between them, as large as fits the width.
// Returns the height used.
double DrawEquation(QPainter& painter, const Page& page, std::vector<MatrixBlock>& blocks, double top, bool draw)
{
    double points = 11;
    double width = 0;
    double operatorWidth = 0;
    while (true) {
        const QFont font = PageFont(points);
        for (MatrixBlock& block : blocks) block.Measure(page, font);
        operatorWidth = page.Metrics(font).horizontalAdvance(kTimes) + 2 * page.Metrics(font).height();
        width = operatorWidth * static_cast<double>(blocks.size() - 1);
        for (const MatrixBlock& block : blocks) width += block.Width();
        if (width <= page.Width() || points <= 4) break;
        points = std::max(4.0, points * page.Width() / width * 0.98);
    }
    double body = 0;
    double label = 0;
    for (const MatrixBlock& block : blocks) {
        body = std::max(body, block.BodyHeight());
        label = std::max(label, block.LabelHeight());
    }
    if (draw) {
        const QFont font = PageFont(points);
        const double middle = top + label + body / 2;
        double x = (page.Width() - width) / 2;
        const QString operators[] = {kTimes, QStringLiteral("=")};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            blocks[i].Draw(painter, x, top, middle);
            x += blocks[i].Width();
            if (i + 1 == blocks.size()) break;
            painter.setFont(font);
            const QFontMetricsF metrics(font, painter.device());
            const QString& op = operators[i];
            painter.drawText(QPointF(x + (operatorWidth - metrics.horizontalAdvance(op)) / 2,
                                     middle + (metrics.ascent() - metrics.descent()) / 2),
                             op);
            x += operatorWidth;
        }
    }
    return label + body;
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

// Writes the pages as a PDF file at `path`: beside it first, and in its
// place only once every byte has reached the disk, so that a failure never
// leaves half a PDF where a good one was. Returns the number of pages.
int WritePdfFile(const Workbench& wb, const QString& path, const QPageLayout& layout)
{
    // Made in memory first: QPdfWriter never looks at what its writes
    // return, so the file is written here, where every write is checked.
    QByteArray pdf;
    int pages = 0;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(DocumentTitle(wb));
        writer.setCreator(QStringLiteral("Brevanta"));
        writer.setPageLayout(layout);
        pages = PrintProduct(wb, writer);
    }
    SaveFileWhole(path, pdf, PdfWriteFailure);
    return pages;
}

void PrintToPrinter(TForm1& form)
{
    const Workbench& wb = form.State();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DocumentTitle(wb));
    printer.setCreator(QStringLiteral("Brevanta"));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const bool accepted = Setup() ? Setup()(printer, &form) : [&] {
        QPrintDialog dialog(&printer, &form);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted) return;
    int pages = 0;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printed to a file: written as Export PDF… writes it, whole or not
        // at all. Qt's own PDF printer writes over the file in place and
        // never learns that a write failed. The print dialog has asked about
        // replacing it, by the name written.
        pages = WritePdfFile(wb, printer.outputFileName(), printer.pageLayout());
    } else {
        pages = PrintProduct(wb, printer);
        // The print system may fail the job only once the pages are handed over.
        if (printer.printerState() == QPrinter::Error)
            throw Exception(std::string(Tr(kPrinterFailed)));
    }
    form.announcer->Say(Text(PrintedWords(pages)));
}

// The file dialog for Export PDF…: it adds ".pdf" to a name typed without
// it, before it asks whether to replace the file of that name.
QString AskForPdfPath(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, QCoreApplication::translate("ProductPrint", "Export PDF"), suggested, QCoreApplication::translate("ProductPrint", "PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// Whether the user lets the PDF replace the file at `path`; No is the
// answer of Enter and Escape.
bool AskToReplace(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("ProductPrint", "Export PDF"),
                    QString::fromStdString(ReplaceFileQuestion(QFileInfo(path).fileName().toStdString())),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText); // a file name is never markup
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ExportPdf(TForm1& form)
{
    const Workbench& wb = form.State();
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(SuggestedName(wb));
    const QString chosen = Chooser() ? Chooser()(&form, suggested) : AskForPdfPath(&form, suggested);
    if (chosen.isEmpty()) return;
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    // A dialog that does not add the suffix itself (a desktop's own file
    // dialog may not) asked about the name it gave back, not this one.
    const QFileInfo written(path);
    if (path != chosen && written.exists() && !written.isDir() && !AskToReplace(&form, path)) return;

    const int pages = WritePdfFile(
        wb, path,
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    form.announcer->Say(Text(ExportedWords(pages, written.fileName().toStdString())));
}

} // namespace

int PrintProduct(const Workbench& wb, QPagedPaintDevice& device)
{
    const Page page(device);
    QPainter painter;
    if (!painter.begin(&device)) throw Exception(std::string(Tr(kCannotPaint)));
    const std::optional<WorkedProduct> product = FindWorkedProduct(wb);
    const MatrixRows factor1 = product ? product->factor1 : ShownMatrix(wb.m1);
    const MatrixRows factor2 = product ? product->factor2 : ShownMatrix(wb.m2);

    const QFont footerFont = PageFont(8);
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
    y += titleMetrics.lineSpacing() + page.Mm(6);

    std::vector<MatrixBlock> blocks{{factor1, QCoreApplication::translate("ProductPrint", "Matrix 1")}, {factor2, QCoreApplication::translate("ProductPrint", "Matrix 2")}};
    if (product) blocks.emplace_back(product->result, QCoreApplication::translate("ProductPrint", "Result"));
    const double equationTop = y;
    y += DrawEquation(painter, page, blocks, equationTop, false) + page.Mm(8);

    const QFont noteFont = PageFont(10);
    const QFont headingFont = PageFont(10, true);
    const QFont logFont = PageFont(7);
    const QFontMetricsF logMetrics = page.Metrics(logFont);
    const std::vector<std::string> noLines;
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
    const int firstPageRows = std::max(0, static_cast<int>((bottom - y) / lineHeight));
    const int pageRows = std::max(1, static_cast<int>(bottom / lineHeight));
    const auto lineCount = static_cast<long long>(lines.size());
    const long long firstPageLines = static_cast<long long>(firstPageRows) * columns;
    const long long pageLines = static_cast<long long>(pageRows) * columns;
    const int pages = lineCount <= firstPageLines
                          ? 1
                          : 1 + static_cast<int>((lineCount - firstPageLines + pageLines - 1) / pageLines);

    const auto drawFooter = [&](int number) {
        painter.setFont(footerFont);
        const QString text = QCoreApplication::translate("ProductPrint", "Page %1 of %2").arg(number).arg(pages);
        const QFontMetricsF metrics = page.Metrics(footerFont);
        painter.drawText(QPointF((page.Width() - metrics.horizontalAdvance(text)) / 2, page.Height() - metrics.descent()),
                         text);
    };

    drawTitle();
    DrawEquation(painter, page, blocks, equationTop, true);
    if (!product) {
        painter.setFont(noteFont);
        painter.drawText(QRectF(0, headingTop, page.Width(), bottom - headingTop), Qt::TextWordWrap,
                         Text(std::string(Tr(kNoProductNote))));
    } else {
        painter.setFont(headingFont);
        painter.drawText(QPointF(0, headingTop + page.Metrics(headingFont).ascent()), heading);
    }

    std::size_t next = 0;
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) {
            if (!device.newPage()) throw Exception(std::string(Tr(kNoNewPage)));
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

PdfPathChooser SetPdfPathChooser(PdfPathChooser chooser)
{
    return std::exchange(Chooser(), std::move(chooser));
}

PrinterSetup SetPrinterSetup(PrinterSetup setup)
{
    return std::exchange(Setup(), std::move(setup));
}

void AddPrintFeature(TForm1& form1)
{
    using Section = ProgramActions::Section;
    TForm1* form = &form1;
    form1.Actions().Add(Section::Product, QCoreApplication::translate("ProductPrint", "Print\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                        [form](QWidget*) { PrintToPrinter(*form); });
    form1.Actions().Add(Section::Product, QCoreApplication::translate("ProductPrint", "Export PDF\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, [form](QWidget*) { ExportPdf(*form); });
}

} // namespace brevanta
