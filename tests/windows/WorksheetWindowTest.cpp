// The worksheet window, driven as a teacher drives it: keys, from the main
// window's menu to the files it writes.
#include "windows/worksheet/WorksheetWindow.h"
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/base/Announcer.h"
#include "windows/base/PaperOutput.h"
#include "windows/practice/PracticeWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace brevanta;

namespace {

// Chooses the entry with the caption `choose` of the popup menu that the
// next key opens, by the arrow keys and Enter.
void ChooseFromMenu(const QString& choose)
{
    // The zero-delay timer fires only once the event loop runs again, which happens inside the
    // popup that the caller's next key opens. Callers therefore queue this call before pressing
    // that key.
    QTimer::singleShot(0, [choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // The loop runs at most one more time than the menu has actions, so it ends even if no
        // caption matches. Enter then picks whatever entry is active at that point.
        for (int i = 0; i <= menu->actions().size(); ++i) {
            const QAction* active = menu->activeAction();
            if (active && active->text().startsWith(choose)) break;
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Answers the question box the next action opens with `key`, as a person
// would, and tells whether one opened.
void AnswerQuestionWith(Qt::Key key, bool& asked)
{
    // `asked` is captured by reference. It is set before any key is sent, so the caller can tell
    // that a box opened even if it had to be rejected.
    QTimer::singleShot(0, [key, &asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = true;
        // The key goes to the focus widget only once focus has settled inside the box. If it never
        // settles, the box is rejected so the test does not hang on a modal dialog.
        if (!QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); })) return box->reject();
        QTest::keyClick(QApplication::focusWidget(), key);
    });
}

// Runs pdfinfo and returns the digits after "Pages:". The result is an empty string if the tool is
// absent, fails or prints no such line, so callers check for non-empty or use toInt.
QString PdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    // Waits up to sixty seconds, then reads whatever the process has written.
    process.waitForFinished(60000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    return QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(info).captured(1);
}

// pdftotext with "-" as the output name writes the text to standard output. -layout keeps the
// page's column arrangement in the extracted text.
QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each test starts with the worksheet window freshly opened from the main window's menu, and ends
// with all windows closed and no reports left.
class WorksheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openedFromBothMenusAndThePracticeWindow();
    void sheetMadeAndExportedByKeys();
    void everyControlReachedByTabAndNamed();
    void choicesKeepTheSeedNewSheetDrawsAnother();
    void sheetCodesOpenTheirSheetOrSayWhatIsWrong_data();
    void sheetCodesOpenTheirSheetOrSayWhatIsWrong();
    void taskOpensInThePracticeWindow();
    void printAndDeclinedReplace();
    void titleBoxRefusesWhatNoTitleCanBe_data();
    void titleBoxRefusesWhatNoTitleCanBe();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        // Finds a control of the worksheet window by its object name, so the tests depend on those
        // names and not on the layout.
        return Child<T>(*sheet, name);
    }
    // The last text the window's announcer gave out, as a screen reader would hear it.
    QString Announced() const { return sheet->announcer->Text(); }
    // Focus on a control of the sheet window by its label's Alt key.
    void AltKey(Qt::Key key) { Key(key, {}, Qt::AltModifier); }
    void TypeOver(const QString& text)
    {
        // Ctrl+A selects the whole content first, so the typed text replaces it instead of being
        // added.
        Key(Qt::Key_A, {}, Qt::ControlModifier);
        Type(text);
    }

    // Collects reports raised during a test; cleanup demands that none are left.
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
    WorksheetWindow* sheet = nullptr;
    QTemporaryDir dir;
    // The file-dialog hook in force before init, put back in cleanup.
    SavePathChooser previousChooser;
    // A path with no extension; the exports are expected to add ".pdf" or ".xml" to it.
    QString given; // what the file dialog gives back
};

void WorksheetWindowTest::init()
{
    QVERIFY(dir.isValid());
    given = dir.filePath(QStringLiteral("class 7b"));
    // The chooser is replaced before the program opens, so no real file dialog ever appears and
    // every export goes into the temporary directory.
    previousChooser = SetSavePathChooser([this](QWidget*, const QString&) { return given; });
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
    // From the main window's menu, by the keyboard.
    ChooseFromMenu(QStringLiteral("Worksheet\u2026"));
    // Shift+F10 opens the main window's context menu, where the entry queued just above is chosen.
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    // Scans the top-level widgets for the worksheet window the menu opened; if several were found,
    // the last one wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<WorksheetWindow*>(w)) sheet = found;
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
}

void WorksheetWindowTest::cleanup()
{
    CloseProgram(form, about); // takes the other windows with it
    // Closing the program must take the worksheet window with it, whether it was shown or hidden.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<WorksheetWindow*>(w));
    sheet = nullptr;
    SetSavePathChooser(previousChooser);
    // Any report recorded during the test and not taken by it fails here.
    QCOMPARE(reports->Take(), QStringList{});
    reports.reset();
}

void WorksheetWindowTest::openedFromBothMenusAndThePracticeWindow()
{
    // Escape hides it; the sheet stays for the next time.
    const std::string code = sheet->Sheet().code;
    // Escape only hides the window, which is why the same object and sheet can come back later.
    Key(Qt::Key_Escape);
    QVERIFY(!sheet->isVisible());

    // The practice window's "Worksheet…" brings the same window back.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Ctrl+T on the main window opens the practice window, which is looked up among the top-level
    // widgets the same way init finds the sheet.
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    PracticeWindow* practice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PracticeWindow*>(w)) practice = found;
    QVERIFY(practice && QTest::qWaitForWindowActive(practice));
    QVERIFY(practice->worksheet);
    AltKey(Qt::Key_W);
    QTRY_VERIFY(sheet->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    // An unchanged code shows that the window reopened with its old sheet and did not draw a new
    // one.
    QCOMPARE(sheet->Sheet().code, code);
}

void WorksheetWindowTest::sheetMadeAndExportedByKeys()
{
    // The defaults: ten tasks of 3 by 3 times 3 by 3, digits, with a key.
    QCOMPARE(sheet->Sheet().settings, WorksheetSettings{});
    QCOMPARE(Control<QLabel>("sheetCode")->text(),
             QStringLiteral("Sheet code: ") + QString::fromStdString(sheet->Sheet().code));

    AltKey(Qt::Key_T);
    TypeOver(QStringLiteral("12"));
    AltKey(Qt::Key_M); // mixed sizes, chosen a moment later as by a click
    QTRY_VERIFY(Control<QRadioButton>("sheetMixed")->isChecked());
    AltKey(Qt::Key_E);
    // One step down in the range box, from the default entry to the next one, SmallSigned.
    Key(Qt::Key_Down); // -9 to 9
    AltKey(Qt::Key_I);
    Type(QStringLiteral("Week 4"));
    AltKey(Qt::Key_A); // the key off...
    QTRY_VERIFY(!Control<QCheckBox>("sheetKey")->isChecked());
    QVERIFY(!sheet->Sheet().settings.answerKey);
    // Focus is still on the check box after Alt+A, so Space toggles it back on.
    Key(Qt::Key_Space); // ...and on again

    WorksheetSettings expected;
    expected.tasks = 12;
    expected.mixed = true;
    expected.range = EntryRange::SmallSigned;
    const Worksheet& made = sheet->Sheet();
    QCOMPARE(made.settings, expected);
    QCOMPARE(static_cast<int>(made.tasks.size()), 12);
    // With mixed sizes, the fixed size of the first factor's rows cannot be set.
    QVERIFY(!Control("sheetRows1")->isEnabled());
    QCOMPARE(Control<QListWidget>("taskList")->count(), 12);
    QCOMPARE(Control<QListWidget>("taskList")->item(0)->text(),
             QStringLiteral("Task 1: %1 by %2 times %2 by %3, code %4")
                 .arg(made.tasks[0].task.spec.rows1)
                 .arg(made.tasks[0].task.spec.inner)
                 .arg(made.tasks[0].task.spec.cols2)
                 .arg(QString::fromStdString(made.tasks[0].code)));

    // Saved under the name typed, ".pdf" added.
    Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
    const QString pdf = given + QStringLiteral(".pdf");
    const QString pages = PdfPages(pdf);
    // The announcement must report the same page count that pdfinfo reads from the file.
    QVERIFY(pages.toInt() >= 2);
    QCOMPARE(Announced(), QStringLiteral("Worksheet of 12 tasks saved as PDF, %1 pages").arg(pages));
    const QString text = PdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Week 4")));
    QVERIFY(text.contains(QStringLiteral("Answer key")));
    QVERIFY(text.contains(QStringLiteral("Sheet code: ") + QString::fromStdString(made.code)));

    // The same sheet as a Moodle quiz: a question per task.
    Key(Qt::Key_M, {}, Qt::ControlModifier | Qt::ShiftModifier);
    QFile quiz(given + QStringLiteral(".xml"));
    QVERIFY(quiz.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(quiz.readAll());
    // One cloze question per task: twelve, as set above.
    QCOMPARE(xml.count(QStringLiteral("<question type=\"cloze\">")), 12);
    QVERIFY(xml.contains(QString::fromStdString(made.code)) && xml.contains(QStringLiteral("Week 4")));
    QCOMPARE(Announced(), QStringLiteral("Worksheet of 12 tasks saved as a Moodle quiz, class 7b.xml"));
}

void WorksheetWindowTest::everyControlReachedByTabAndNamed()
{
    // Tab from the first control goes round every one the teacher uses, and
    // each tells a screen reader what it is.
    Control("sheetTasks")->setFocus();
    QSet<QString> reached;
    // Forty Tab presses are more than the sixteen names checked below, so focus goes round the
    // window at least once and every stop gets inspected.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = Focus();
        QVERIFY(focus && sheet->isAncestorOf(focus));
        // A spin box's focus is its line edit.
        QWidget* control = focus->objectName().isEmpty() && focus->parentWidget() ? focus->parentWidget() : focus;
        reached.insert(control->objectName());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // The accessible name, with the & mnemonic markers removed, must not be blank. The failure
        // message names the control.
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).remove(QLatin1Char('&')).trimmed().isEmpty(),
                 qPrintable(control->objectName()));
        Key(Qt::Key_Tab);
    }
    // The two radio buttons are one stop, the arrow keys move between them.
    QVERIFY(reached.contains(QStringLiteral("sheetMixed")) != reached.contains(QStringLiteral("sheetFixed")));
    for (const char* name : {"sheetTasks", "sheetRows1", "sheetInner", "sheetCols2", "sheetRange", "sheetTitle",
                             "sheetKey", "sheetCode", "newSheet", "sheetCodeEntry", "openSheetCode", "taskList",
                             "openTask", "printSheet", "exportPdf", "exportQuiz"})
        QVERIFY2(reached.contains(QLatin1String(name)), name);
}

void WorksheetWindowTest::choicesKeepTheSeedNewSheetDrawsAnother()
{
    const Worksheet first = sheet->Sheet();
    AltKey(Qt::Key_E);
    // End picks the last range entry, TwoDigits.
    Key(Qt::Key_End); // -99 to 99
    QCOMPARE(sheet->Sheet().settings.range, EntryRange::TwoDigits);
    // Changing a choice keeps the seed but changes the code, so the code depends on both the seed
    // and the settings.
    QCOMPARE(sheet->Sheet().seed, first.seed);
    QVERIFY(sheet->Sheet().code != first.code);
    // Home goes back to the first entry, the default, and the original code returns. The code is
    // therefore derived from the seed and the settings alone.
    Key(Qt::Key_Home);
    QCOMPARE(sheet->Sheet().code, first.code);

    // A button's Alt key presses it as a click would, a moment later.
    AltKey(Qt::Key_N);
    QTRY_VERIFY(sheet->Sheet().code != first.code);
    // A new sheet draws a new seed but keeps every choice.
    QCOMPARE(sheet->Sheet().settings, first.settings);
    QCOMPARE(Announced(),
             QStringLiteral("New sheet, code %1, 10 tasks").arg(QString::fromStdString(sheet->Sheet().code)));
}

void WorksheetWindowTest::sheetCodesOpenTheirSheetOrSayWhatIsWrong_data()
{
    QTest::addColumn<QString>("typed"); // %1 stands for a good sheet code, %2 for a task code
    QTest::addColumn<QString>("message");
    // The test lower-cases the code and pads it with spaces, so opening it shows that case and
    // surrounding spaces are ignored.
    QTest::newRow("a sheet code, lower case, spaces around") << " %1 " << QString();
    QTest::newRow("a task code") << "%2"
                                 << "This is the code of one task";
    QTest::newRow("too short") << "ABC"
                               << "A sheet code has 10 characters";
}

void WorksheetWindowTest::sheetCodesOpenTheirSheetOrSayWhatIsWrong()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    WorksheetSettings settings;
    settings.tasks = 7;
    settings.mixed = true;
    settings.range = EntryRange::TwoDigits;
    settings.answerKey = false;
    // A sheet built from a fixed seed with settings that all differ from the defaults, so opening
    // it must change every control checked below.
    const Worksheet other = WorksheetOfSeed(settings, 31337);
    const Worksheet before = sheet->Sheet();

    AltKey(Qt::Key_C);
    Type(QString(typed)
             .replace(QStringLiteral("%1"), QString::fromStdString(other.code).toLower())
             .replace(QStringLiteral("%2"), QString::fromStdString(before.tasks[0].code)));
    Key(Qt::Key_Return);
    const auto* shown = Control<QLabel>("sheetCodeMessage");
    if (message.isEmpty()) {
        QCOMPARE(sheet->Sheet().code, other.code);
        QCOMPARE(sheet->Sheet().settings, settings);
        QCOMPARE(Control<QSpinBox>("sheetTasks")->value(), 7);
        QVERIFY(Control<QRadioButton>("sheetMixed")->isChecked());
        // Index 2 is the entry End reached earlier, TwoDigits.
        QCOMPARE(Control<QComboBox>("sheetRange")->currentIndex(), 2);
        QVERIFY(!Control<QCheckBox>("sheetKey")->isChecked());
        QCOMPARE(Control<QListWidget>("taskList")->count(), 7);
        QCOMPARE(shown->text(), QString());
        QCOMPARE(Announced(), QStringLiteral("Sheet %1 opened, 7 tasks").arg(QString::fromStdString(other.code)));
    } else {
        // A refused code leaves the current sheet in place.
        QCOMPARE(sheet->Sheet().code, before.code);
        QVERIFY2(shown->text().startsWith(QStringLiteral("That sheet code cannot be opened: ") + message),
                 qPrintable(shown->text()));
        // The message shown is also what the announcer says.
        QCOMPARE(Announced(), shown->text());
    }
}

void WorksheetWindowTest::taskOpensInThePracticeWindow()
{
    AltKey(Qt::Key_K);
    // Two Down presses from the first row select the third task, which is compared with tasks[2]
    // below.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    PracticeWindow* practice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PracticeWindow*>(w)) practice = found;
    QVERIFY(practice && practice->isVisible());
    const SheetTask& third = sheet->Sheet().tasks[2];
    // The practice session takes the task's code and factors, so the same task is practised there.
    QCOMPARE(practice->Session().Code(), third.code);
    QCOMPARE(practice->Session().CurrentTask().factor1, third.task.factor1);
    QCOMPARE(practice->Session().CurrentTask().factor2, third.task.factor2);
}

void WorksheetWindowTest::printAndDeclinedReplace()
{
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    // The hook sends printing to a PDF file instead of a printer and returns true, as if the print
    // dialog had been accepted.
    const PrinterSetup previous = SetPrinterSetup([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    Key(Qt::Key_P, {}, Qt::ControlModifier);
    // The previous hook is restored right after printing, before any check can fail.
    SetPrinterSetup(previous);
    const QString pages = PdfPages(printed);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(Announced(), QStringLiteral("Worksheet of 10 tasks printed, %1 pages").arg(pages));

    // A file of the name written is there: Escape keeps it as it was.
    const QString kept = given + QStringLiteral(".pdf");
    {
        QFile file(kept);
        // Plants a four-byte file under the name the next export will write, so the overwrite
        // question comes up.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    }
    bool asked = false;
    // Queued before the key that opens the question, like ChooseFromMenu.
    AnswerQuestionWith(Qt::Key_Escape, asked);
    const QString before = Announced();
    Key(Qt::Key_E, {}, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(asked);
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
    // Declining leaves the announcement as it was, so nothing about a save is said.
    QCOMPARE(Announced(), before);
}

void WorksheetWindowTest::titleBoxRefusesWhatNoTitleCanBe_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    // A megabyte pasted by mistake: the box keeps what it had, and says why.
    QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('x'))
                                << QStringLiteral("A title has at most 150 characters, this one has 1048583");
    // 144 + 7 = 151, one over the limit of 150.
    QTest::newRow("one character too many")
        << QString(144, QLatin1Char('y')) << QStringLiteral("A title has at most 150 characters, this one has 151");
    // "Week 4:" takes positions 1 to 7, then the space and "Tom" take 8 to 11, so U+2028 is
    // character 12.
    QTest::newRow("a line separator") << QStringLiteral(" Tom\u2028Jerry")
                                      << QStringLiteral("A title cannot hold a line separator (U+2028) (character "
                                                        "12): type it on one line, as text");
    // Only part of the message is given; the test checks it with contains.
    QTest::newRow("a line break") << QStringLiteral("\nweek 3") << QStringLiteral("a line feed (U+000A)");
    // 143 + 7 = 150, exactly the limit, so the paste is taken whole.
    QTest::newRow("room for it") << QString(143, QLatin1Char('z')) << QString();
}

void WorksheetWindowTest::titleBoxRefusesWhatNoTitleCanBe()
{
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    AltKey(Qt::Key_I);
    Type(QStringLiteral("Week 4:"));
    auto* box = Control<QLineEdit>("sheetTitle");
    const auto* said = Control<QLabel>("sheetTitleMessage");
    QCOMPARE(Focus(), box);
    QVERIFY(said->isHidden());
    const QString before = Announced();
    Paste(pasted);
    if (message.isEmpty()) {
        // An accepted paste changes neither the message nor the announcement.
        QCOMPARE(box->text(), QStringLiteral("Week 4:") + pasted);
        QVERIFY(said->isHidden());
        QCOMPARE(Announced(), before);
        // Full: the next character is one too many.
        Type(QStringLiteral("!"));
        // At the limit, the extra "!" is refused: the length stays 150 and the message appears.
        QCOMPARE(box->text().size(), 150);
        QVERIFY(said->isVisible());
    } else {
        QCOMPARE(box->text(), QStringLiteral("Week 4:"));
        QVERIFY(said->isVisible());
        QVERIFY2(said->text().contains(message), qPrintable(said->text()));
        QCOMPARE(Announced(), said->text());
    }
    // The next change that a title can take clears the message.
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    QVERIFY(said->isHidden());
    QCOMPARE(said->text(), QString());

    // And what stands is the title the quiz is named with.
    QFile quiz(given + QStringLiteral(".xml"));
    // The old quiz is removed, so the open below can only succeed on the fresh export.
    quiz.remove();
    Key(Qt::Key_M, {}, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(quiz.open(QIODevice::ReadOnly));
    // Quiz questions are named with the title followed by ": task ", so the title that stands
    // after the refused input is the one used.
    QVERIFY(QString::fromUtf8(quiz.readAll()).contains(box->text() + QStringLiteral(": task ")));
}

QTEST_MAIN(WorksheetWindowTest)
#include "WorksheetWindowTest.moc"
