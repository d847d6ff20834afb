#include "windows/base/PaperOutput.h"

#include "windows/base/CellText.h"
#include "windows/base/SaveFile.h"
#include "workbench/Exceptions.h"
#include "workbench/PaperWords.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace brevanta {

namespace {

SavePathChooser& Chooser()
{
    static SavePathChooser chooser;
    return chooser;
}

PrinterSetup& Setup()
{
    static PrinterSetup setup;
    return setup;
}

// Whether the user lets the file replace the one at `path`; No is the
// answer of Enter and Escape.
bool AskToReplace(QWidget* parent, const QString& caption, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, caption, Text(ReplaceFileQuestion(QFileInfo(path).fileName().toStdString())),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText); // a file name is never markup
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// The file dialog: it adds the suffix to a name typed without it, before it
// asks whether to replace the file of that name.
QString AskInDialog(QWidget* parent, const SaveKind& kind, const QString& suggested)
{
    QFileDialog dialog(parent, kind.caption, suggested, kind.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(kind.suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

int WritePdfWhole(const PaintPages& paint, const QString& title, const QString& path, const QPageLayout& layout)
{
    // Made in memory first: QPdfWriter never looks at what its writes
    // return, so the file is written here, where every write is checked.
    QByteArray pdf;
    int pages = 0;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Brevanta"));
        writer.setPageLayout(layout);
        pages = paint(writer);
    }
    SaveFileWhole(path, pdf, PdfWriteFailure);
    return pages;
}

QPageLayout DefaultPdfLayout()
{
    QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
    if (!size.isValid())
        size = QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                            : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

PrinterSetup SetPrinterSetup(PrinterSetup setup)
{
    return std::exchange(Setup(), std::move(setup));
}

std::optional<int> PrintPages(QWidget* parent, const QString& title, const PaintPages& paint,
                              std::string_view printerFailed)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Brevanta"));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const bool accepted = Setup() ? Setup()(printer, parent) : [&] {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted) return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printed to a file: written as Export PDF… writes it, whole or not
        // at all. Qt's own PDF printer writes over the file in place and
        // never learns that a write failed. The print dialog has asked about
        // replacing it, by the name written.
        return WritePdfWhole(paint, title, printer.outputFileName(), printer.pageLayout());
    }
    const int pages = paint(printer);
    // The print system may fail the job only once the pages are handed over.
    if (printer.printerState() == QPrinter::Error) throw Exception(std::string(Tr(printerFailed)));
    return pages;
}

SavePathChooser SetSavePathChooser(SavePathChooser chooser)
{
    return std::exchange(Chooser(), std::move(chooser));
}

QString AskSavePath(QWidget* parent, const SaveKind& kind, const QString& suggested)
{
    const QString chosen = Chooser() ? Chooser()(parent, suggested) : AskInDialog(parent, kind, suggested);
    if (chosen.isEmpty()) return {};
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + kind.suffix;
    // A dialog that does not add the suffix itself (a desktop's own file
    // dialog may not) asked about the name it gave back, not this one.
    const QFileInfo written(path);
    if (path != chosen && written.exists() && !written.isDir() && !AskToReplace(parent, kind.caption, path)) return {};
    return path;
}

} // namespace brevanta
