// The main window driven as a person drives it: real keys and clicks on the
// real controls, the error report replaced by a recorder.
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/ZilLine.h"
#include "windows/base/FailureReport.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <memory>

using namespace brevanta;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsDesigned();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void typingADigitReplacesTheBoxWherever_data();
    void typingADigitReplacesTheBoxWherever();
    void boxesDropEverythingButDigits_data();
    void boxesDropEverythingButDigits();
    void deleteEmptiesABoxAndTheChangeIsReported();
    void choosingFromTheListRunsTheHandler();
    void cellsTakeWhatTheFilterLetsThrough_data();
    void cellsTakeWhatTheFilterLetsThrough();
    void arrowKeysMoveTheEditorBetweenCells();
    void resultGridIgnoresTypedCharacters();
    void doItShowsTheResultAndTheLogFromTheTop();
    void failingProductIsReportedAndKeepsItsLines();
    void copyButtonsFillTheOpenEditor();
    void doubleClickTogglesTheLogFont();
    void tabVisitsTheControlsInOrder();
    void exitClosesTheWindowAndEndsTheProgram();
    void errorBoxShowsPlainTextWithStopIcon();
    void applicationTitleFollowsTheProgramFile_data();
    void applicationTitleFollowsTheProgramFile();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    // Returns the grid's open cell editor. For "m3" this is null, as the startup test checks, so
    // dereferencing the result is only valid for "m1" and "m2".
    QLineEdit* Editor(const char* grid) const { return Control<MatrixGridView>(grid)->Editor(); }
    // The grid helpers take column before row, while the model's index takes row before column.
    // Shown("m1", 2, 1) therefore reads model index (1, 2): the second row, third column.
    QString Shown(const char* grid, int col, int row) const
    {
        auto* view = Control<MatrixGridView>(grid);
        return view->model()->index(row, col).data().toString();
    }
    void ClickCell(const char* grid, int col, int row) { ::ClickCell(Control<MatrixGridView>(grid), col, row); }
    // Focuses a named control the way Tab would. The QCOMPARE inside returns only from this helper
    // on failure, not from the calling test.
    void FocusBox(const char* name)
    {
        Control(name)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Focus(), Control(name));
    }
    Workbench& State() { return form->State(); }
    // What the platform asks a focus widget before it routes typing through
    // an input method.
    static bool TakesInputMethod(QWidget* widget)
    {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(widget, &query);
        // A widget that does not answer the query leaves an invalid value, which converts to
        // false. Such a widget counts as taking no input method.
        return query.value(Qt::ImEnabled).toBool();
    }

    // Created first in init so it is in place before the window exists; every test must Take()
    // what it expects, because cleanup fails on anything left over.
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    // The about window is owned here, not by the main window, which only gets a raw pointer to it
    // in init.
    std::unique_ptr<TForm2> about;
};

void MainWindowTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    about = std::make_unique<TForm2>();
    form->SetAboutWindow(about.get());
    form->show();
    // Keys and clicks sent by the tests reach only an active window. Without this wait the first
    // typed keys could be lost.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void MainWindowTest::cleanup()
{
    about.reset();
    form.reset();
    // Take down the recorder before comparing: a failed comparison returns
    // at once, and a recorder left behind would later put the real message
    // box back in the middle of another test.
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{}); // no test leaves a report unread
}

void MainWindowTest::startsAsDesigned()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Brevanta by Tolvey"));
    QCOMPARE(form->size(), QSize(677, 453));
    // Equal minimum and maximum sizes mean the window cannot be resized. This matches the absent
    // maximise button checked next.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->pos(), QPoint(191, 126));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form->font().pixelSize(), 11);

    // The focus is in matrix 1's editor, on cell (0, 0), its text selected.
    QCOMPARE(Focus(), Editor("m1"));
    QCOMPARE(Editor("m1")->text(), QStringLiteral("2"));
    QCOMPARE(Editor("m1")->selectedText(), QStringLiteral("2"));
    QCOMPARE(Editor("m2")->text(), QStringLiteral("5"));
    QVERIFY(Editor("m2")->isVisible()); // shown also without the focus
    // The result grid never opens an editor, so its editor pointer is null even though its cells
    // can be current.
    QVERIFY(!Control<MatrixGridView>("m3")->Editor());
    for (const char* grid : {"m1", "m2", "m3"}) {
        auto* view = Control<MatrixGridView>(grid);
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(view->model()->columnCount(), 3);
        QCOMPARE(view->currentIndex(), view->model()->index(0, 0));
    }
    // Column 2, row 1 of matrix 1 starts as "4". Matrix 3 starts empty, so its cells read as an
    // empty string.
    QCOMPARE(Shown("m1", 2, 1), QStringLiteral("4"));
    QCOMPARE(Shown("m2", 0, 2), QStringLiteral("2"));
    QCOMPARE(Shown("m3", 1, 1), QString());

    for (const char* name : {"rows1", "cols1", "rows2", "cols2"}) {
        auto* box = Control<QComboBox>(name);
        QCOMPARE(box->currentText(), QStringLiteral("3"));
        // Nine items, "1" to "9", with at most eight visible at once, so the drop-down list
        // scrolls.
        QCOMPARE(box->count(), 9);
        QCOMPARE(box->itemText(0), QStringLiteral("1"));
        QCOMPARE(box->itemText(8), QStringLiteral("9"));
        QCOMPARE(box->maxVisibleItems(), 8);
        // A maximum length of 1 keeps the box to a single character, which is why a typed digit
        // must replace the current one rather than append.
        QCOMPARE(box->lineEdit()->maxLength(), 1);
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        QVERIFY(!box->completer());
        QVERIFY(!TakesInputMethod(box)); // every character comes as a key event
    }
    for (const char* grid : {"m1", "m2"}) QVERIFY(!TakesInputMethod(Editor(grid)));
    for (const char* name : {"r1", "c1", "r2", "c2"}) QCOMPARE(Control<QLabel>(name)->text(), QStringLiteral("3"));
    QCOMPARE(Control<QLabel>("stat1")->text(),
             QStringLiteral("These numbers are equal, the matrices can be multiplied"));
    QCOMPARE(Control<QLabel>("stat2")->text(), QStringLiteral("The resulting Matrix will have these dimensions"));
    QCOMPARE(Control<QLabel>("stat1")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(Control<QLabel>("stat2")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(Control("butGo")->isEnabled());
    QCOMPARE(Control<QListView>("Memo1")->model()->rowCount(), 0);
    QCOMPARE(Control("Memo1")->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(Control<TZilLine>("ZilLine1")->PenColor(), QColor(Qt::blue));
    QCOMPARE(Control<TZilLine>("ZilLine2")->PenColor(), QColor(Qt::red));
    for (const char* line : {"ZilLine1", "ZilLine2"})
        QCOMPARE(Control<TZilLine>(line)->DrawLines(), (TLinePositions{lpLeft, lpRight, lpBottom}));
    QCOMPARE(Control("m1")->accessibleName(), QStringLiteral("Matrix 1"));
    QCOMPARE(Control("cols2")->accessibleName(), QStringLiteral("Columns of matrix 2"));
    QCOMPARE(Control("Memo1")->accessibleName(), QStringLiteral("Calculations"));
}

void MainWindowTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width -1: the label fits its text
    QTest::addColumn<QString>("text");
    // Each row is named after its control. The text defaults to empty, which the test reads as "do
    // not check the text".
    const auto row = [](const char* name, QRect geometry, const char* text = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << QString::fromLatin1(text);
    };
    row("Bevel1", {0, 200, 673, 9});
    row("Label1", {328, 64, 25, 33}, "x");
    row("Bevel2", {-1, 263, 674, 9});
    row("stat1", {208, 208, -1, 13});
    row("stat2", {208, 240, -1, 13});
    row("Label10", {8, 168, -1, 13}, "Rows");
    row("Label11", {200, 168, -1, 13}, "Columns");
    row("Label12", {360, 168, -1, 13}, "Rows");
    row("Label13", {552, 168, -1, 13}, "Columns");
    row("label2", {272, 432, 97, 13}, "Answer ---->");
    row("Label3", {272, 408, 97, 13}, "<---- Calculations");
    row("m1", {8, 8, 313, 153});
    row("m2", {360, 8, 313, 153});
    row("Panel1", {0, 200, 194, 65});
    row("ZilLine2", {23, 24, 153, 25});
    row("r1", {8, 8, 32, 13}, "3");
    row("c1", {40, 8, 32, 13}, "3");
    row("r2", {128, 8, 32, 13}, "3");
    row("c2", {160, 8, 32, 13}, "3");
    row("ZilLine1", {54, 23, 89, 10});
    row("Label6", {35, 8, -1, 13}, "x");
    row("Label7", {155, 8, -1, 13}, "x");
    row("rows1", {48, 168, 73, 21});
    row("cols1", {248, 168, 73, 21});
    row("rows2", {400, 168, 73, 21});
    row("cols2", {600, 168, 73, 21});
    row("m3", {376, 272, 297, 177});
    row("butGo", {592, 216, 75, 33}, "Do it!");
    row("Button1", {272, 272, 97, 25}, "Copy to Matrix 1");
    row("Button2", {272, 304, 97, 25}, "Copy to Matrix 2");
    row("Button3", {272, 368, 97, 25}, "Exit");
    row("Memo1", {0, 272, 265, 177});
    row("Button4", {272, 336, 97, 25}, "About");
}

void MainWindowTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QWidget* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), geometry.topLeft());
    // A width of -1 in the data selects the label branch: its size must equal its own size hint
    // rather than a fixed rectangle.
    if (geometry.width() >= 0) {
        QCOMPARE(widget->size(), geometry.size());
    } else {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->size(), label->sizeHint()); // fits its text
        // The height is allowed 12 to 14 pixels around the layout's 13, since the hinted height
        // depends on the font metrics of the platform.
        QVERIFY(label->height() >= 12 && label->height() <= 14);
    }
    if (!text.isEmpty()) {
        // Only labels and push buttons have their text compared. Other widget types given a text
        // in the data would skip the check silently.
        if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
    }
    // The panel's controls sit in the panel; the others in the window.
    const QStringList panel{"ZilLine2", "r1", "c1", "r2", "c2", "ZilLine1", "Label6", "Label7"};
    const bool inPanel = panel.contains(name);
    // The panel's eight controls must be children of Panel1, and every other control a direct
    // child of the form.
    QCOMPARE(widget->parentWidget(), inPanel ? Control("Panel1") : static_cast<QWidget*>(form.get()));
}

void MainWindowTest::typingADigitReplacesTheBoxWherever_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("caret");
    QTest::newRow("caret after the digit") << "rows1" << 1;
    QTest::newRow("caret before the digit") << "rows1" << 0;
    QTest::newRow("another box") << "cols2" << 1;
}

void MainWindowTest::typingADigitReplacesTheBoxWherever()
{
    QFETCH(QString, box);
    QFETCH(int, caret);
    // The box name is converted to Latin-1 for the const char* helpers. This holds because every
    // box name in the data is plain ASCII.
    FocusBox(box.toLatin1().constData());
    auto* combo = Control<QComboBox>(box.toLatin1().constData());
    // Placing the caret before or after the existing digit shows that the typed digit replaces the
    // box's text wherever the caret stands.
    combo->lineEdit()->setCursorPosition(caret);
    Type(QStringLiteral("5"));
    QCOMPARE(combo->currentText(), QStringLiteral("5"));
    // The rows of matrix 1 become the rows of the result, and the columns of matrix 2 become its
    // columns. So "rows1" resizes m1 and m3 by rows, and "cols2" resizes m2 and m3 by columns.
    if (box == QStringLiteral("rows1")) {
        QCOMPARE(Control<QLabel>("r1")->text(), QStringLiteral("5"));
        QCOMPARE(Control<MatrixGridView>("m1")->model()->rowCount(), 5);
        QCOMPARE(Control<MatrixGridView>("m3")->model()->rowCount(), 5);
    } else {
        QCOMPARE(Control<QLabel>("c2")->text(), QStringLiteral("5"));
        QCOMPARE(Control<MatrixGridView>("m2")->model()->columnCount(), 5);
        QCOMPARE(Control<MatrixGridView>("m3")->model()->columnCount(), 5);
    }
    // The button stays enabled after 5 replaces 3, because the rows box does not touch the inner
    // dimensions that must match.
    QVERIFY(Control("butGo")->isEnabled());

    Type(QStringLiteral("0")); // a second digit replaces the first again
    QCOMPARE(combo->currentText(), QStringLiteral("0"));
}

void MainWindowTest::boxesDropEverythingButDigits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << 0;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << 0;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 0;
    QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << 0;
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier);
    QTest::newRow("ctrl+v without text") << int(Qt::Key_V) << "" << int(Qt::ControlModifier);
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << QStringLiteral("\u00e9") << 0;
    QTest::newRow("beyond Latin-1") << int(Qt::Key_unknown) << QStringLiteral("\u0663") << 0; // Arabic-Indic three
}

void MainWindowTest::boxesDropEverythingButDigits()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    // The clipboard holds a digit, so the Ctrl+V rows would paste something acceptable if pasting
    // were let through. The box still showing "3" proves that pasting is dropped as well.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    FocusBox("cols1");
    auto* combo = Control<QComboBox>("cols1");
    combo->lineEdit()->setCursorPosition(1);
    // The count taken before the key proves that no rejected key, Enter included, inserts a new
    // item into the list.
    const int countBefore = combo->count();
    Key(Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(combo->currentText(), QStringLiteral("3"));
    QCOMPARE(combo->lineEdit()->selectedText(), QStringLiteral("3")); // now selected in full
    QCOMPARE(combo->count(), countBefore);
    QCOMPARE(Control<QLabel>("c1")->text(), QStringLiteral("3"));
    // Escape and Enter must not take the focus away from the box either.
    QCOMPARE(Focus(), static_cast<QWidget*>(combo));
}

void MainWindowTest::deleteEmptiesABoxAndTheChangeIsReported()
{
    Type(QStringLiteral("")); // nothing
    FocusBox("cols2");
    auto* combo = Control<QComboBox>("cols2");
    combo->lineEdit()->setCursorPosition(0);
    Key(Qt::Key_Delete, QStringLiteral("\x7f"));
    QCOMPARE(combo->currentText(), QString());
    // Deleting the only digit leaves empty text, which is reported once as an invalid integer. The
    // label and both grids keep their old column count of 3.
    QCOMPARE(reports->Take(), QStringList{QStringLiteral("'' is not a valid integer value.")});
    // The report's caption is the application title derived from the running program's own file
    // path.
    QCOMPARE(reports->captions.value(0), ApplicationTitle(QCoreApplication::applicationFilePath()));
    // Nothing else changed.
    QCOMPARE(Control<QLabel>("c2")->text(), QStringLiteral("3"));
    QCOMPARE(Control<MatrixGridView>("m2")->model()->columnCount(), 3);
    QCOMPARE(Control<MatrixGridView>("m3")->model()->columnCount(), 3);
    QVERIFY(Control("butGo")->isEnabled());

    // Typing a digit into the emptied box recovers: columns become 2 in the label and in the
    // result grid.
    Type(QStringLiteral("2"));
    QCOMPARE(combo->currentText(), QStringLiteral("2"));
    QCOMPARE(Control<QLabel>("c2")->text(), QStringLiteral("2"));
    QCOMPARE(Control<MatrixGridView>("m3")->model()->columnCount(), 2);
}

void MainWindowTest::choosingFromTheListRunsTheHandler()
{
    auto* combo = Control<QComboBox>("cols2");
    FocusBox("cols2");
    Key(Qt::Key_Down); // the next item, "4"
    QCOMPARE(combo->currentText(), QStringLiteral("4"));
    QCOMPARE(Control<QLabel>("c2")->text(), QStringLiteral("4"));

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The items are "1" to "9", so item index 6 holds "7". The click lands on the centre of that
    // item's rectangle.
    const QRect seven = list->visualRect(list->model()->index(6, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, seven.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("7"));
    QCOMPARE(Control<QLabel>("c2")->text(), QStringLiteral("7"));
    QCOMPARE(Control<MatrixGridView>("m3")->model()->columnCount(), 7);
    // Picking an item does not change the list, which still holds its nine entries.
    QCOMPARE(combo->count(), 9);
}

void MainWindowTest::cellsTakeWhatTheFilterLetsThrough_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::newRow("minus, one, two") << "-12"
                                     << "-12";
    QTest::newRow("full stop dropped") << "2.5"
                                       << "25";
    QTest::newRow("plus dropped") << "+3"
                                  << "3";
    QTest::newRow("letters dropped") << "abc"
                                     << "";
    QTest::newRow("minus after digits") << "1-2"
                                        << "1-2";
    QTest::newRow("markup dropped") << "<b>"
                                    << "";
}

void MainWindowTest::cellsTakeWhatTheFilterLetsThrough()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    // Column 1, row 2 is the second column of the third row. The editor must open there, and the
    // state must agree.
    ClickCell("m1", 1, 2);
    QCOMPARE(Focus(), Editor("m1"));
    QCOMPARE(State().m1.Col(), 1);
    QCOMPARE(State().m1.Row(), 2);
    Key(Qt::Key_Delete); // the cell's text is selected on entry
    Type(typed);
    // Every keystroke is the cell's text at once, while the editor is open.
    QCOMPARE(QString::fromStdString(State().m1.Cell(1, 2)), cell);
    QCOMPARE(Editor("m1")->text(), cell);
    // Neither key adds to or removes from the text. In every data row the cell still equals the
    // expected text afterwards, so Backspace after "-12" leaves "-12".
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    Key(Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(QString::fromStdString(State().m1.Cell(1, 2)), cell);
}

void MainWindowTest::arrowKeysMoveTheEditorBetweenCells()
{
    QCOMPARE(Focus(), Editor("m1"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Right); // the text is selected in full: the caret cannot go right
    QCOMPARE(State().m1.Col(), 1);
    QCOMPARE(State().m1.Row(), 1);
    QCOMPARE(Editor("m1")->text(), QStringLiteral("2"));
    QCOMPARE(Editor("m1")->geometry().topLeft(),
             Control<MatrixGridView>("m1")->visualRect(Control<MatrixGridView>("m1")->model()->index(1, 1)).topLeft());
    Type(QStringLiteral("77"));
    Key(Qt::Key_Left); // the caret moves within the text first
    QCOMPARE(State().m1.Col(), 1);
    // Home puts the caret at the start of "77", so the next Left has nowhere to go inside the text
    // and moves the editor to column 0.
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);
    QCOMPARE(State().m1.Col(), 0);
    // Leaving the cell with the arrow key keeps "77" in column 1, row 1 of the state.
    QCOMPARE(State().m1.Cell(1, 1), "77");

    // Shrinking the grid under the current cell moves the editor with it.
    ClickCell("m1", 2, 2);
    FocusBox("cols1");
    Type(QStringLiteral("2"));
    QCOMPARE(State().m1.Col(), 1);
    QCOMPARE(Control<MatrixGridView>("m1")->currentIndex().column(), 1);
    QCOMPARE(Editor("m1")->text(), QStringLiteral("1"));
}

void MainWindowTest::resultGridIgnoresTypedCharacters()
{
    Control("m3")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Focus(), Control("m3"));
    Type(QStringLiteral("5a-"));
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    // Typed characters and Backspace change neither the current cell nor the empty content. Only
    // the arrow key moves the current row, from 0 to 1.
    QCOMPARE(Control<MatrixGridView>("m3")->currentIndex(), Control<MatrixGridView>("m3")->model()->index(0, 0));
    Key(Qt::Key_Down);
    QCOMPARE(State().m3.Row(), 1);
    QCOMPARE(State().m3.Cell(0, 0), "");
}

void MainWindowTest::doItShowsTheResultAndTheLogFromTheTop()
{
    auto* log = Control<QListView>("Memo1");
    // Pressing twice and seeing 81 lines both times shows that the log is refilled for each
    // product, not appended to. Otherwise the second press would leave 162 lines.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(Control("butGo"), Qt::LeftButton);
        QCOMPARE(log->model()->rowCount(), 81);
    }
    const QStringList expected{"25", "13", "14", "19", "6", "10", "20", "13", "9"};
    // The expected list is read row by row: i = 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, which
    // must show "10".
    for (int i = 0; i < 9; ++i) QCOMPARE(Shown("m3", i % 3, i / 3), expected[i]);
    QCOMPARE(log->model()->index(0, 0).data().toString(), QStringLiteral("Now at row 0, col 0"));
    QCOMPARE(log->model()->index(80, 0).data().toString(), QStringLiteral("****************"));
    // After the product the log is scrolled to its first line, with nothing selected. Its lines
    // are 13 pixels high.
    QCOMPARE(log->verticalScrollBar()->value(), 0);
    QCOMPARE(log->indexAt(QPoint(2, 2)).row(), 0);
    QVERIFY(!log->selectionModel()->hasSelection());
    QCOMPARE(log->visualRect(log->model()->index(1, 0)).height(), 13);
}

void MainWindowTest::failingProductIsReportedAndKeepsItsLines()
{
    ClickCell("m2", 1, 2);
    Key(Qt::Key_Delete);
    // Delete empties the cell because the cell's text is selected when the editor opens there.
    QCOMPARE(State().m2.Cell(1, 2), "");
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    QCOMPARE(reports->Take(), QStringList{QStringLiteral("'' is not a valid integer value.")});
    // The failure is reported, and the 14 lines logged before it stay in the log. The result keeps
    // the cell at column 0, row 0 and leaves the cell at column 1, row 0 empty.
    QCOMPARE(Control<QListView>("Memo1")->model()->rowCount(), 14);
    QCOMPARE(Shown("m3", 0, 0), QStringLiteral("25"));
    QCOMPARE(Shown("m3", 1, 0), QString());

    // A product too large for 32 bits is refused, not wrapped.
    for (const char* grid : {"m1", "m2"}) {
        ClickCell(grid, 0, 0);
        Key(Qt::Key_Home);
        // Home followed by Shift+End selects the whole text, so typing 65536 replaces it rather
        // than inserting into it.
        Key(Qt::Key_End, {}, Qt::ShiftModifier);
        Type(QStringLiteral("65536"));
    }
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    // 65536 x 65536 is 4294967296, more than the largest 32-bit signed value, 2147483647. The
    // product is reported instead of wrapping.
    QCOMPARE(reports->Take(), QStringList{QStringLiteral("Integer overflow in 65536 x 65536.")});
}

void MainWindowTest::copyButtonsFillTheOpenEditor()
{
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    ClickCell("m1", 1, 0);
    // The digit typed into the open editor is overwritten by the copy: the editor at column 1, row
    // 0 then shows the result's "13", selected.
    Type(QStringLiteral("9"));
    QTest::mouseClick(Control("Button1"), Qt::LeftButton);
    QCOMPARE(Editor("m1")->text(), QStringLiteral("13"));
    QCOMPARE(Editor("m1")->selectedText(), QStringLiteral("13"));
    // Closed cells take the copy too: column 0, row 2 of matrix 1 receives the result's "20".
    QCOMPARE(Shown("m1", 0, 2), QStringLiteral("20"));
    QTest::mouseClick(Control("Button2"), Qt::LeftButton);
    QCOMPARE(Editor("m2")->text(), QStringLiteral("25"));
    QCOMPARE(Shown("m2", 2, 1), QStringLiteral("10"));
    // Copying writes nothing to the log, which keeps the 81 lines of the first product.
    QCOMPARE(Control<QListView>("Memo1")->model()->rowCount(), 81);
    // The result is the next product's first factor.
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    // With both factors now equal to the result R, cell (0, 0) is R00·R00 + R01·R10 + R02·R20 =
    // 625 + 247 + 280 = 1152.
    QCOMPARE(Shown("m3", 0, 0), QString::number(25 * 25 + 13 * 19 + 14 * 20));
}

void MainWindowTest::doubleClickTogglesTheLogFont()
{
    auto* log = Control<QListView>("Memo1");
    // The first double click lands on an empty log, at a point with no line under it, and still
    // switches the font.
    QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, QPoint(20, 100));
    QCOMPARE(log->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(log->font().pixelSize(), 11);
    QCOMPARE(State().Memo1.FontName(), "Courier New");
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(log->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(log->font().pixelSize(), 11);
    // Double-clicking a line after the product switches the font back and leaves all 81 lines in
    // place.
    QCOMPARE(log->model()->rowCount(), 81);

    // From the keyboard: Enter in the log does what the double click does,
    // and leaves the lines and the selection as they were.
    log->setFocus();
    Key(Qt::Key_Down);
    const int selected = log->currentIndex().row();
    Key(Qt::Key_Return, QStringLiteral("\r"));
    QCOMPARE(State().Memo1.FontName(), "Courier New");
    // The keypad Enter key carries the keypad modifier, yet it toggles just as Return does.
    Key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    QCOMPARE(State().Memo1.FontName(), "MS Sans Serif");
    Key(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier); // not with Shift, Ctrl or Alt
    QCOMPARE(State().Memo1.FontName(), "MS Sans Serif");
    QCOMPARE(log->currentIndex().row(), selected);
    QCOMPARE(log->model()->rowCount(), 81);
}

void MainWindowTest::tabVisitsTheControlsInOrder()
{
    const QList<QWidget*> order{Editor("m1"),       Editor("m2"),       Control("rows1"),   Control("cols1"),
                                Control("rows2"),   Control("cols2"),   Control("m3"),      Control("butGo"),
                                Control("Button1"), Control("Button2"), Control("Button3"), Control("Memo1"),
                                Control("Button4")};
    QCOMPARE(Focus(), order.front());
    // The loop runs one step past the last control: i % size wraps the thirteenth Tab back to m1's
    // editor.
    for (int i = 1; i <= order.size(); ++i) {
        Key(Qt::Key_Tab, QStringLiteral("\t"));
        QCOMPARE(Focus(), order[i % order.size()]);
    }
    // Shift+Tab from m1's editor must go to order[12], the last control, then backwards through
    // the list down to order[0].
    for (int i = order.size() - 1; i >= 0; --i) {
        Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        QCOMPARE(Focus(), order[i]);
    }
    // Tab never moves between cells and typed nothing on its way.
    QCOMPARE(State().m1.Col(), 0);
    QCOMPARE(State().m1.Cell(0, 0), "2");
}

void MainWindowTest::exitClosesTheWindowAndEndsTheProgram()
{
    // As in the program: the event loop runs until the application ends.
    QTimer::singleShot(0, this, [this] {
        // This runs only once exec has started the event loop. The About button shows the about
        // window before Exit is pressed.
        QTest::mouseClick(Control("Button4"), Qt::LeftButton);
        QVERIFY(about->isVisible());
        QTest::mouseClick(Control("Button3"), Qt::LeftButton);
    });
    // If Exit does not end the program, this timer ends the loop with 1. The comparison then fails
    // instead of the test hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // it did not end
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form->isVisible());
}

void MainWindowTest::errorBoxShowsPlainTextWithStopIcon()
{
    const QString text = QStringLiteral("'<b>x</b>' is not a valid integer value.");
    bool checked = false;
    // ShowErrorBox blocks in the modal box, so these checks run from the box's own event loop.
    // Clicking Ok there ends the call.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("caption"));
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Either the form is disabled, or the message box is the active modal widget in front of
        // it.
        QVERIFY(!form->isEnabled() || QApplication::activeModalWidget() == box);
        checked = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ShowErrorBox(QStringLiteral("caption"), text);
    // The flag shows that the lambda found the box and ran its checks. Without it, a box that
    // never appeared would pass unnoticed.
    QVERIFY(checked);
}

void MainWindowTest::applicationTitleFollowsTheProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The rows expect an all-capital file name shown with only its first letter capital, other
    // names kept as written, and the name cut at its first dot. A dot in a folder name does not
    // count.
    QTest::newRow("upper case") << "C:\\Tools\\CALC.EXE"
                                << "Calc";
    QTest::newRow("lower case") << "C:\\Tools\\calc.exe"
                                << "calc";
    QTest::newRow("two dots") << "D:\\My.Tool.exe"
                              << "My";
    QTest::newRow("linux program") << "/usr/bin/brevanta"
                                   << "brevanta";
    QTest::newRow("dot in a folder") << "/opt/v1.0/Brevanta"
                                     << "Brevanta";
}

void MainWindowTest::applicationTitleFollowsTheProgramFile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
