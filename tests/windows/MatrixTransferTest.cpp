// Matrices in and out through the clipboard, by the keys and the menu a
// person uses: what is copied, what a paste changes, what it leaves alone,
// and what a screen reader hears of it.
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/ProgramFeatures.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/Announcer.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace brevanta;

namespace {

// A key pressed in the open menu, which has the keyboard while it shows.
void MenuKey(Qt::Key key)
{
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QTest::keyClick(menu, key);
}

// Copying and pasting a whole matrix both use Ctrl+Shift. That leaves plain Ctrl+V and
// Shift+Insert to the cell editors and boxes, and standardPasteKeysStillWorkAsBefore checks those
// still behave as before.
const QKeySequence kCopy(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kPaste(Qt::CTRL | Qt::SHIFT | Qt::Key_V);

} // namespace

// init opens a fresh program for each slot, and cleanup closes it. A report that a test raises and
// does not take with reports->Take() fails that test in cleanup.
class MatrixTransferTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyThenPasteIntoTheOtherMatrix();
    void failedPasteChangesNothing_data();
    void failedPasteChangesNothing();
    void standardPasteKeysStillWorkAsBefore();
    void resultIsCopiedAsItShows();
    void menusNameEachActionWithItsShortcut();
    void productAndLogAreCopiedOnlyWhenWorked();

private:
    // Finds the main form's child with the given object name as a T. Grid does the same for the
    // matrix grids.
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    MatrixGridView* Grid(const char* name) const { return Control<MatrixGridView>(name); }
    // Sends only the first combination of the sequence, split into key and modifiers. Both
    // shortcuts here have exactly one combination.
    void Press(const QKeySequence& keys)
    {
        const QKeyCombination combination = keys[0];
        Key(combination.key(), {}, combination.keyboardModifiers());
    }
    // An announcement counts only while the announcer is visible. With no announcer, or a hidden
    // one, the result is an empty string, so any comparison with an expected text fails.
    QString Announced() const
    {
        const auto* announcer = form->findChild<Announcer*>(QStringLiteral("announcer"));
        return announcer && announcer->isVisible() ? announcer->Text() : QString();
    }
    // Everything a paste may change.
    QStringList State() const
    {
        // Holds the cells of all three grids, the four size boxes, the size and status labels, and
        // whether Do it! can be pressed, all as strings. Two snapshots can then be compared with
        // one QCOMPARE.
        QStringList state = Shown(Grid("m1")) + Shown(Grid("m2")) + Shown(Grid("m3"));
        for (const char* box : {"rows1", "cols1", "rows2", "cols2"}) state << Control<QComboBox>(box)->currentText();
        for (const char* label : {"r1", "c1", "r2", "c2", "stat1", "stat2"}) state << Control<QLabel>(label)->text();
        state << QString::number(Control("butGo")->isEnabled());
        return state;
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
};

void MatrixTransferTest::init()
{
    // The recorder is made before the windows open, and cleanup drops it only after they close.
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
}

void MatrixTransferTest::cleanup()
{
    CloseProgram(form, about);
    // Reports are taken after CloseProgram, so reports raised while closing count too.
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

void MatrixTransferTest::copyThenPasteIntoTheOtherMatrix()
{
    // Matrix 1 made 2 by 4 by the boxes, two cells typed in.
    ClickCell(Grid("m1"), 0, 0);
    // Two Tabs from the first cell of matrix 1 reach its rows box, as the next check confirms.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), Control<QComboBox>("rows1"));
    Type(QStringLiteral("2"));
    Key(Qt::Key_Tab);
    Type(QStringLiteral("4"));
    // ClickCell takes the column first. The expected clipboard text puts -7 at the end of row 1
    // and 12 at the end of row 2 of the 2 by 4 matrix.
    ClickCell(Grid("m1"), 3, 0);
    Type(QStringLiteral("-7"));
    ClickCell(Grid("m1"), 3, 1);
    Type(QStringLiteral("12"));

    Press(kCopy);
    // Cells are separated by tabs and every row ends in a newline. The 2 5 0 and 1 2 4 come from
    // the starting 3 by 3 matrix, whose third row was dropped when the rows box went to 2.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2\t5\t0\t-7\n1\t2\t4\t12\n"));
    // An HTML table is placed alongside the plain text, and its first row ends with the -7 cell.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<td>-7</td></tr>")));
    QCOMPARE(Announced(), QStringLiteral("Copied matrix 1, 2 by 4"));

    ClickCell(Grid("m2"), 1, 1);
    // The pasted matrix replaces all of matrix 2 from its first cell, even though the clicked cell
    // is column 1, row 1.
    Press(kPaste);
    QCOMPARE(Shown(Grid("m2")), (QStringList{"2", "5", "0", "-7", "1", "2", "4", "12"}));
    QCOMPARE(Control<QComboBox>("rows2")->currentText(), QStringLiteral("2"));
    QCOMPARE(Control<QComboBox>("cols2")->currentText(), QStringLiteral("4"));
    QCOMPARE(Control<QLabel>("r2")->text(), QStringLiteral("2"));
    QCOMPARE(Control<QLabel>("c2")->text(), QStringLiteral("4"));
    // Matrix 1 has 4 columns and matrix 2 now has 2 rows. The sizes no longer match, so Do it! is
    // disabled.
    QCOMPARE(Control<QLabel>("stat1")->text(),
             QStringLiteral("These numbers are not equal, the matrices can not be multiplied"));
    QVERIFY(!Control("butGo")->isEnabled());
    // The result grid follows matrix 2's column count, 4.
    QCOMPARE(Grid("m3")->model()->columnCount(), 4);
    // The editor on the current cell shows the pasted text.
    QCOMPARE(Grid("m2")->Editor()->text(), QStringLiteral("2"));
    // The announcement names the pasted size and the target matrix.
    QCOMPARE(Announced(), QStringLiteral("Pasted 2 by 4 into matrix 2"));

    // The boxes go on working as before: a typed digit still runs the handler.
    ClickCell(Grid("m2"), 0, 0);
    // From matrix 2's first cell, three Tabs reach its rows box.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), Control<QComboBox>("rows2"));
    Type(QStringLiteral("4"));
    // With 4 rows, matrix 2 matches matrix 1's 4 columns again, so the handler enables Do it!.
    QCOMPARE(Control<QLabel>("r2")->text(), QStringLiteral("4"));
    QVERIFY(Control("butGo")->isEnabled());
}

void MatrixTransferTest::failedPasteChangesNothing_data()
{
    // Each row gives the clipboard text and the single report the paste must raise, word for word.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("report");
    // Entries may be split by tabs, by spaces as in the fraction row, or by commas as in the
    // ten-columns row. Reports give one-based row and column numbers.
    QTest::newRow("ragged") << "1\t2\n3\n"
                            << "Row 2 has 1 entries, but row 1 has 2: column 2 is missing.";
    QTest::newRow("fraction") << "1 2.5"
                              << "Row 1, column 2: \"2.5\" is not a whole number.";
    QTest::newRow("ten columns") << "1,2,3,4,5,6,7,8,9,10"
                                 << "Row 1, column 10: a matrix has at most 9 columns.";
    QTest::newRow("empty") << ""
                           << "There is no matrix on the clipboard.";
    QTest::newRow("money") << "$10\t$20\n$30\t$40\n"
                           << "Row 1, column 1: \"$10\" looks like an amount of money; a pasted entry must be a "
                              "whole number.";
    // The mark comes right before the 1, so the first entry is the one reported, with the mark
    // spelled out as <U+200F>.
    QTest::newRow("right-to-left mark") << "\u200f"
                                           "1 2"
                                        << "Row 1, column 1: \"<U+200F>1\" is not an integer: there is a "
                                           "right-to-left mark (U+200F) in it.";
}

void MatrixTransferTest::failedPasteChangesNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, report);
    // Do it! is pressed first so the result grid and log hold a product. A failed paste that
    // cleared them would then show up as a change in State.
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    ClickCell(Grid("m2"), 2, 2);
    const QStringList before = State();
    QGuiApplication::clipboard()->setText(clipboard);
    Press(kPaste);
    // A failed paste raises exactly one report.
    QCOMPARE(reports->Take(), QStringList{report});
    QCOMPARE(State(), before);
    // Focus stays in the editor of the clicked cell.
    QCOMPARE(Focus(), Grid("m2")->Editor());
}

void MatrixTransferTest::standardPasteKeysStillWorkAsBefore()
{
    // The snapshot is taken before either plain Ctrl+V, which must leave every part of it
    // unchanged.
    const QStringList before = State();
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    // Ctrl+V types character 22, which the filters drop, in a cell and a box.
    ClickCell(Grid("m1"), 1, 1);
    Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    Control<QComboBox>("cols1")->setFocus();
    // The same key pressed in matrix 1's columns box must not change its size either.
    Key(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QCOMPARE(State(), before);
    // Shift+Insert puts the text into the one cell, unfiltered.
    ClickCell(Grid("m1"), 1, 1);
    // Selecting the editor's text makes the paste replace the 2 with 42 rather than insert into
    // it.
    Grid("m1")->Editor()->selectAll();
    Key(Qt::Key_Insert, {}, Qt::ShiftModifier);
    // The grid is read row by row. Only column 1, row 1 of 2 5 0 / 1 2 4 / 3 1 1 changes, from 2
    // to 42, and the matrix keeps its 3 rows.
    QCOMPARE(Shown(Grid("m1")), (QStringList{"2", "5", "0", "1", "42", "4", "3", "1", "1"}));
    QCOMPARE(Control<QComboBox>("rows1")->currentText(), QStringLiteral("3"));
}

void MatrixTransferTest::resultIsCopiedAsItShows()
{
    // Before any product the result grid shows empty cells, and so they go.
    Grid("m3")->setFocus();
    // Three rows of three empty cells give two tabs and a newline per row.
    Press(kCopy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\t\t\n\t\t\n\t\t\n"));
    QCOMPARE(Announced(), QStringLiteral("Copied the result, 3 by 3"));
    // From the log, the result; pasting there is refused.
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    // The log, Memo1, copies the result once Do it! has filled it.
    Control("Memo1")->setFocus();
    Press(kCopy);
    // As a worked check, row 1 is 2·5+5·3+0·2 = 25, 2·4+5·1+0·0 = 13 and 2·2+5·2+0·1 = 14. The
    // other rows come out the same way from 1 2 4 and 3 1 1 times the rows 5 4 2 / 3 1 2 / 2 0 1.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("25\t13\t14\n19\t6\t10\n20\t13\t9\n"));
    // Pasting while the log has focus is refused with a report, not ignored.
    Press(kPaste);
    QCOMPARE(reports->Take(), QStringList{"Paste matrix fills matrix 1 or matrix 2: move to one of them first."});
    // From a box of matrix 2, matrix 2.
    Control("cols2")->setFocus();
    // Copying from a size box copies the matrix that box sizes.
    Press(kCopy);
    QCOMPARE(Announced(), QStringLiteral("Copied matrix 2, 3 by 3"));
}

void MatrixTransferTest::menusNameEachActionWithItsShortcut()
{
    // The cell editor's menu: its own entries, then the program's; each
    // heard by name and shortcut.
    ClickCell(Grid("m1"), 0, 0);
    QStringList heard;
    // The zero timer runs once events are processed with the menu up. It fills heard by reference,
    // and the comparison after Key reads it.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("editorMenu"));
        // The menu's accessible children are its entries, including the program's own.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < item->childCount(); ++i) {
            QAccessibleInterface* child = item->child(i);
            // A screen reader reads an entry by its name, the shortcut with it.
            if (child->text(QAccessible::Name).contains(QStringLiteral("matrix")))
                heard << child->text(QAccessible::Name) + QLatin1Char('|') + child->text(QAccessible::Accelerator);
        }
        // Escape closes the menu so the opening key press can finish.
        MenuKey(Qt::Key_Escape);
    });
    // Shift+F10 opens the focused cell editor's context menu from the keyboard.
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    // The accessible name carries the entry text with its tab and shortcut, while Accelerator
    // gives the shortcut alone. They are joined with | here.
    QCOMPARE(heard, (QStringList{"Copy matrix\tCtrl+Shift+C|Ctrl+Shift+C", "Paste matrix\tCtrl+Shift+V|Ctrl+Shift+V"}));

    // The result's menu copies but does not paste; choosing by keys runs it.
    QStringList entries;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Separators are skipped so the positions compared below count entries only.
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) entries << action->text();
        // Down with no entry active selects the first, Copy matrix, and Return runs it. That is
        // where the "Copied the result" announcement comes from.
        MenuKey(Qt::Key_Down);
        MenuKey(Qt::Key_Return);
    });
    const QPoint at = Grid("m3")->viewport()->rect().center();
    // A context menu event with the mouse reason is sent straight to the result grid's viewport,
    // where a right click lands.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid("m3")->viewport()->mapToGlobal(at));
    QApplication::sendEvent(Grid("m3")->viewport(), &event);
    QCOMPARE(entries.mid(0, 2), (QStringList{"Copy matrix\tCtrl+Shift+C", "Copy product as text"}));
    // The result grid offers no paste entry at all.
    QVERIFY(!entries.contains(QStringLiteral("Paste matrix\tCtrl+Shift+V")));
    QCOMPARE(Announced(), QStringLiteral("Copied the result, 3 by 3"));
}

void MatrixTransferTest::productAndLogAreCopiedOnlyWhenWorked()
{
    // Opens the log's context menu, highlights the entry whose text equals the given one, and
    // presses Return.
    const auto choose = [&](const QString& entry) {
        // The entry is captured by value, so the timer holds its own copy of the text.
        QTimer::singleShot(0, this, [&, entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                if (action->text() == entry) menu->setActiveAction(action);
            MenuKey(Qt::Key_Return);
        });
        // A right click on the log, as the platform delivers it.
        QWidget* viewport = Control<QAbstractScrollArea>("Memo1")->viewport();
        const QPoint at = viewport->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        // The closed menu hands the keyboard back to the window.
        form->activateWindow();
        // Waits until the form is active before the next key or menu.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    };
    // Before any Do it!, both entries are refused with reports, which are then taken together in
    // order.
    choose(QStringLiteral("Copy product as LaTeX"));
    choose(QStringLiteral("Copy step log"));
    QCOMPARE(reports->Take(),
             (QStringList{"There is no product of these matrices yet: press \"Do it!\" first.",
                          "The step log is empty: \"Do it!\" fills it."}));

    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    choose(QStringLiteral("Copy product as text"));
    // Each matrix is bracketed row by row, and the three sit side by side with × and = on the
    // middle row. Numbers are right-aligned to the widest in their column, as " 6" and " 9" show.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("[ 2 5 0 ]   [ 5 4 2 ]   [ 25 13 14 ]\n"
                            "[ 1 2 4 ] \u00D7 [ 3 1 2 ] = [ 19  6 10 ]\n"
                            "[ 3 1 1 ]   [ 2 0 1 ]   [ 20 13  9 ]\n"));
    QCOMPARE(Announced(), QStringLiteral("Copied the product as text"));
    choose(QStringLiteral("Copy step log"));
    // The log text ends with a newline, so splitting gives 81 lines plus one empty string, 82 in
    // all.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 82);
    QCOMPARE(lines.front(), QStringLiteral("Now at row 0, col 0"));
    QCOMPARE(Announced(), QStringLiteral("Copied the step log, 81 lines"));

    // A factor changed since: the product on show is no longer theirs.
    ClickCell(Grid("m1"), 0, 0);
    // Typing 9 into matrix 1's first cell changes a factor after the product was made.
    Type(QStringLiteral("9"));
    choose(QStringLiteral("Copy product as Markdown"));
    // The stale product is refused the same way as no product at all.
    QCOMPARE(reports->Take(), QStringList{"There is no product of these matrices yet: press \"Do it!\" first."});
}

QTEST_MAIN(MatrixTransferTest)
#include "MatrixTransferTest.moc"
