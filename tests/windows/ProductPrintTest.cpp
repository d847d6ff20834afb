// The worked product on paper: a 9 x 9 product exported as PDF and printed,
// read back with poppler's pdftotext as any PDF reader would show it.
#include "windows/transfer/ProductPrint.h"
#include "FileFaults.h"
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/ProgramFeatures.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/Announcer.h"
#include "windows/controls/MatrixGridView.h"

#include <QDir>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace brevanta;

namespace {

// Runs a poppler tool on `pdf` and returns what it writes.
QString Poppler(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot start also fails waitForFinished, so every failure yields an empty string
    // after a warning; callers then fail on their comparisons rather than crash.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Text(const QString& pdf)
{
    // -layout keeps the page's columns in place, so each row of a matrix stays on one line of
    // text; "-" sends the text to standard output, which Poppler reads.
    return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString Info(const QString& pdf, const QString& field)
{
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    // MultilineOption lets ^ and $ match at each line of pdfinfo's output, so for "Pages: 3" with
    // field "Pages" the first group captures "3"; with no match the captured group is empty.
    const QRegularExpressionMatch match = QRegularExpression(QLatin1Char('^') + field + QStringLiteral(":\\s*(.*)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return match.captured(1).trimmed();
}

// A 9 x 9 block with negative and two-digit entries, as tab-separated rows.
QString Block(int offset)
{
    QString text;
    for (int r = 0; r < 9; ++r) {
        QStringList row;
        // Every value before % is non-negative, so entries run from -11 to 11; for offset 0, row 0
        // col 0 gives 0 % 23 - 11 = -11, and row 1 col 1 gives 16 - 11 = 5.
        for (int c = 0; c < 9; ++c) row << QString::number((r * 9 + c * 7 + offset) % 23 - 11);
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// A PDF the user keeps: what must still be there, byte for byte, after a
// write over it failed or was declined.
const QByteArray kGoodPdf = "%PDF-1.4\n" + QByteArray(20000, 'k') + "\n%%EOF\n";

} // namespace

// Each test opens a fresh program in init and closes it in cleanup, and cleanup fails the test if
// any error report was left unread.
class ProductPrintTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nineByNineProductOnAFewPages();
    void beforeAnyProductTheFactorsAndANote();
    void printGoesThroughThePrinterSetup();
    void cancelledChoiceWritesNothing();
    void failedWriteKeepsTheFileThatWasThere_data();
    void failedWriteKeepsTheFileThatWasThere();
    void namedPipeIsLeftAsItIs_data();
    void namedPipeIsLeftAsItIs();
    void replacingIsAskedForTheNameWritten_data();
    void replacingIsAskedForTheNameWritten();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    MatrixGridView* Grid(const char* name) const { return Control<MatrixGridView>(name); }
    // Clicking cell 0,0 first puts the selection at the top left, so the pasted block fills the
    // grid from its first cell; Ctrl+Shift+V then pastes from the clipboard set just before.
    void PasteInto(const char* grid, const QString& text)
    {
        ClickCell(Grid(grid), 0, 0);
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, {}, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Ctrl+Shift+E exports through the path chooser set in init; because init removes product.pdf,
    // a file there now can only come from this export.
    QString Export()
    {
        Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
        return QFile::exists(pdf) ? pdf : QString();
    }
    QString Announced() const
    {
        const auto* announcer = form->findChild<Announcer*>(QStringLiteral("announcer"));
        // Without an announcer the result is empty, the same as when nothing has been announced.
        return announcer ? announcer->Text() : QString();
    }
    // Prints to the PDF file `target`, or exports the PDF to it, as the
    // user chooses it in the dialog.
    void WritePdf(const QString& target, bool print)
    {
        // The chooser serves the export path and the printer setup serves the print path, so one
        // call covers both; the chooser is left in place and cleanup restores the one saved in
        // init.
        SetSavePathChooser([target](QWidget*, const QString&) { return target; });
        // The setup sends the printer's output to `target` as a PDF and returns true, as if the
        // dialog had been accepted, instead of opening a real dialog.
        const PrinterSetup previous = SetPrinterSetup([target](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return true;
        });
        // The guard puts the earlier printer setup back when WritePdf returns, since this one
        // holds `target`.
        const auto restore = qScopeGuard([&] { SetPrinterSetup(previous); });
        if (print) Key(Qt::Key_P, {}, Qt::ControlModifier);
        else Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
    QTemporaryDir dir;
    QString pdf;
    // Saved in init and restored in cleanup, so a chooser set by any test does not outlive it.
    SavePathChooser previousChooser;
};

void ProductPrintTest::init()
{
    QVERIFY(dir.isValid());
    pdf = dir.filePath(QStringLiteral("product.pdf"));
    QFile::remove(pdf);
    previousChooser = SetSavePathChooser([this](QWidget*, const QString& suggested) {
        // Hands back the path without ".pdf" for a suggested PDF name and an empty string, meaning
        // cancel, for anything else; Export still finds product.pdf only if the program adds the
        // extension.
        return suggested.endsWith(QStringLiteral(".pdf")) ? pdf.chopped(4) : QString();
    });
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
}

void ProductPrintTest::cleanup()
{
    CloseProgram(form, about);
    SetSavePathChooser(previousChooser);
    // Reports are taken and the recorder dropped before the comparison, so a failing QCOMPARE
    // still leaves nothing behind for the next test.
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

void ProductPrintTest::nineByNineProductOnAFewPages()
{
    PasteInto("m1", Block(0));
    PasteInto("m2", Block(5));
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    const Workbench& wb = form->State();
    // Two 9 x 9 factors give 81 cells, and the log is checked for 1701 lines, 21 per cell.
    QCOMPARE(wb.Memo1.Count(), 1701);

    QVERIFY(!Export().isEmpty());
    const QString text = Text(pdf);
    const QString pages = Info(pdf, QStringLiteral("Pages"));
    QVERIFY2(pages.toInt() >= 2 && pages.toInt() <= 10, qPrintable(pages));
    QCOMPARE(Info(pdf, QStringLiteral("Title")),
             QStringLiteral("Product of matrix 1 (9 \u00D7 9) and matrix 2 (9 \u00D7 9)"));
    QCOMPARE(Info(pdf, QStringLiteral("Creator")), QStringLiteral("Brevanta"));
    QCOMPARE(Announced(), QStringLiteral("Exported %1 pages to product.pdf").arg(pages));

    QVERIFY(text.contains(QStringLiteral("Product of matrix 1 (9 \u00D7 9) and matrix 2 (9 \u00D7 9)")));
    // Every row of the result, its entries in order on one line of the page.
    for (int r = 0; r < 9; ++r) {
        QStringList entries;
        // Cell takes the column first; escaping makes each entry match as literal text in the
        // pattern.
        for (int c = 0; c < 9; ++c) entries << QRegularExpression::escape(QString::fromStdString(wb.m3.Cell(c, r)));
        // The anchors stop an entry matching inside a longer number: "5" preceded by "-" or "1"
        // does not count, so -5 or 15 cannot stand in for 5.
        const QRegularExpression row(QStringLiteral("(^|\\s)") + entries.join(QStringLiteral("\\s+"))
                                     + QStringLiteral("(\\s|$)"));
        QVERIFY2(text.contains(row), qPrintable(entries.join(QLatin1Char(' '))));
    }
    // The log from its first line to its last, and every page numbered.
    const auto& log = wb.Memo1.Items();
    QVERIFY(text.contains(QString::fromStdString(log.front())));
    QVERIFY(text.contains(QString::fromStdString(log[1699 - 9]))); // the last cell's start
    QVERIFY(text.contains(QString::fromStdString(log[1699 - 1]))); // its last running total
    // The last page's footer ends the text, which ties the page count pdfinfo reports to the
    // numbering on the pages.
    QVERIFY(text.trimmed().endsWith(QStringLiteral("Page %1 of %1").arg(pages)));
    QCOMPARE(text.count(QString::fromStdString(log.back())), 81);
    for (int page = 1; page <= pages.toInt(); ++page)
        QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
}

void ProductPrintTest::beforeAnyProductTheFactorsAndANote()
{
    // butGo is never clicked here, so the export shows the factors and a note instead of a result.
    QVERIFY(!Export().isEmpty());
    const QString text = Text(pdf);
    QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QVERIFY(text.contains(QStringLiteral("No product of these matrices has been made yet")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("2\\s+5\\s+0\\s+.*5\\s+4\\s+2"))));
    QVERIFY(!text.contains(QStringLiteral("Result")));
}

void ProductPrintTest::printGoesThroughThePrinterSetup()
{
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    bool asked = false;
    // The setup captures `asked` by reference, so it is put back right after the key press, before
    // the function returns.
    const PrinterSetup previous = SetPrinterSetup([&](QPrinter& printer, QWidget*) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    Key(Qt::Key_P, {}, Qt::ControlModifier);
    SetPrinterSetup(previous);
    QVERIFY(asked);
    // The product of the matrices the program starts with fits on a single page.
    QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(Info(pdf, QStringLiteral("Creator")), QStringLiteral("Brevanta"));
    const QString text = Text(pdf);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("25\\s+13\\s+14"))));
    QVERIFY(text.contains(QStringLiteral("Steps of the product, 81 lines")));
    QCOMPARE(Announced(), QStringLiteral("Printed 1 page"));
}

void ProductPrintTest::cancelledChoiceWritesNothing()
{
    // An empty path stands for a cancelled dialog: nothing may be written and nothing announced.
    SetSavePathChooser([](QWidget*, const QString&) { return QString(); });
    QVERIFY(Export().isEmpty());
    QCOMPARE(Announced(), QString());
}

void ProductPrintTest::failedWriteKeepsTheFileThatWasThere_data()
{
    QTest::addColumn<bool>("print"); // Print… to a file; else Export PDF…
    QTest::addColumn<bool>("existing");
    QTest::newRow("export over a good PDF") << false << true;
    QTest::newRow("export to a new file") << false << false;
    QTest::newRow("print to a file over a good PDF") << true << true;
    QTest::newRow("print to a new file") << true << false;
}

void ProductPrintTest::failedWriteKeepsTheFileThatWasThere()
{
    QFETCH(bool, print);
    QFETCH(bool, existing);
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    // The file system at dir/small is filled only after the good PDF is written, so the earlier
    // file exists but the new write runs out of space.
    NearlyFullDisk disk(dir.filePath(QStringLiteral("small")));
    const QString target = disk.Path(QStringLiteral("keep.pdf"));
    if (existing) QVERIFY(WriteAll(target, kGoodPdf));

    const QString before = Announced();
    QVERIFY(disk.Fill());
    WritePdf(target, print);
    // Reports are taken while the disk is still full, then space is freed so the files can be
    // listed and read.
    const QStringList failures = reports->Take();
    disk.Free();

    // Said with the system's reason, and not said to be done.
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].contains(target) && failures[0].contains(disk.Reason()), qPrintable(failures[0]));
    QCOMPARE(Announced(), before);
    // The earlier file as it was, and nothing half written beside it.
    QCOMPARE(disk.Files(), existing ? QStringList{QStringLiteral("keep.pdf")} : QStringList{});
    if (existing) QVERIFY(ReadAll(target) == kGoodPdf);
}

void ProductPrintTest::namedPipeIsLeftAsItIs_data()
{
    QTest::addColumn<bool>("print"); // Print… to a file; else Export PDF…
    QTest::newRow("export") << false;
    QTest::newRow("print to a file") << true;
}

// A named pipe that bears the name chosen is not a file to replace: the
// error names it and says so, and it stays a pipe.
void ProductPrintTest::namedPipeIsLeftAsItIs()
{
    QFETCH(bool, print);
    const QString target = dir.filePath(QStringLiteral("pipe.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    // The guard removes the pipe even when a check fails, so later tests get an empty directory.
    const auto remove = qScopeGuard([&] { QFile::remove(target); });
    // QDir::System lists the pipe too, so the snapshot shows that the pipe stays and nothing new
    // appears next to it.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const QString said = Announced();
    WritePdf(target, print);
    QCOMPARE(reports->Take(),
             QStringList{QStringLiteral("Cannot write the PDF to %1: it is not a regular file.").arg(target)});
    QCOMPARE(Announced(), said);
    // lstat reads the entry itself without following links, so S_ISFIFO confirms the name is still
    // a pipe and was not replaced by a file.
    struct stat status { };
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
}

void ProductPrintTest::replacingIsAskedForTheNameWritten_data()
{
    QTest::addColumn<QString>("given"); // the name the file dialog gives back
    QTest::addColumn<bool>("existing"); // whether keep.pdf is there before
    QTest::addColumn<Qt::Key>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("\".pdf\" added, Escape keeps it") << "keep" << true << Qt::Key_Escape << true << false;
    // Enter keeps the file just as Escape does, so the question's default answer must be the one
    // that keeps it.
    QTest::newRow("\".pdf\" added, Enter keeps it") << "keep" << true << Qt::Key_Return << true << false;
    QTest::newRow("\".pdf\" added, Yes replaces it") << "keep" << true << Qt::Key_Y << true << true;
    // The file dialog has asked for this very name.
    QTest::newRow("whole name") << "keep.pdf" << true << Qt::Key_Escape << false << true;
    // With no keep.pdf present there is nothing to replace, so no question is asked and the file
    // is written.
    QTest::newRow("nothing there") << "keep" << false << Qt::Key_Escape << false << true;
}

void ProductPrintTest::replacingIsAskedForTheNameWritten()
{
    QFETCH(QString, given);
    QFETCH(bool, existing);
    QFETCH(Qt::Key, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    const QString target = dir.filePath(QStringLiteral("keep.pdf"));
    QFile::remove(target);
    if (existing) QVERIFY(WriteAll(target, kGoodPdf));
    // The chooser returns `given` inside the temporary directory, so the program sees "keep" or
    // "keep.pdf" exactly as a file dialog would return it.
    SetSavePathChooser([this, given](QWidget*, const QString&) { return dir.filePath(given); });

    bool questioned = false;
    QString question;
    // The question box is answered with `answer`; whether a question came, and its text, land in
    // `questioned` and `question`.
    AnswerQuestionWith(answer, questioned, question);
    Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
    // Declining to replace is not a failure, so no error report is expected in any row.
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(questioned, asked);
    if (asked) QVERIFY2(question.startsWith(QStringLiteral("keep.pdf already exists")), qPrintable(question));
    if (replaced) {
        QCOMPARE(Info(target, QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(Announced(), QStringLiteral("Exported 1 page to keep.pdf"));
    } else {
        QVERIFY(ReadAll(target) == kGoodPdf);
        QCOMPARE(Announced(), QString());
    }
    // Only keep.pdf may remain: no temporary file from the export and no product.pdf from the
    // chooser set in init.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.pdf")});
}

QTEST_MAIN(ProductPrintTest)
#include "ProductPrintTest.moc"
