// The practice window, driven as a student drives it: keys and clicks.
#include "windows/practice/PracticeWindow.h"
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/controls/CellMarkDelegate.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"
#include "windows/practice/AnswerMarks.h"
#include "workbench/view/Zoom.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace brevanta;

namespace {

using Matrix = QList<QStringList>;

// Reads a grid through its model's display data, one string list per row. Empty cells read as "".
Matrix Shown(MatrixGridView* view)
{
    Matrix rows;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < view->model()->columnCount(); ++c) row << view->model()->index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

// How many pixels of `colour` a cell of the view shows.
int PixelsOf(const QImage& image, const QRect& cell, const QColor& colour)
{
    // Both bounds are inclusive, since QRect's right and bottom are the last pixels inside it. A
    // pixel counts only when its ARGB equals the colour's exactly, alpha included.
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) count += image.pixel(x, y) == colour.rgb();
    return count;
}

} // namespace

// Each test gets a new main form with only the practice feature added, and the practice window
// opened with Ctrl+T. cleanup checks that destroying the form removes every practice window and
// that no report went unread.
class PracticeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeTaskByKeys();
    void codesOpenTheirTaskOrSayWhatIsWrong_data();
    void codesOpenTheirTaskOrSayWhatIsWrong();
    void productCellsTakeWhatTheMatricesTake();
    void allRightIsSaidPlainlyAndScored();
    void aChangedCellLosesItsMark();
    void menuEntryOpensTheWindow();
    void messagesShowWholeAtEveryZoom();
    void zoomScalesTextAndCells();

private:
    // Returns the first visible practice window once it is active. Returns nullptr if the form or
    // the window never becomes active, which init turns into a failure.
    PracticeWindow* OpenWithShortcut();
    // Types the rows into the student's product from its first cell on,
    // moving between cells with the arrow keys.
    void TypeProduct(const Matrix& rows);
    // Moves focus to the code entry with Alt+C, enters the code and presses Return.
    void OpenCode(const QString& code);

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    // Not owned by the test; the form owns it, and cleanup relies on that.
    PracticeWindow* practice = nullptr;
};

void PracticeWindowTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    // The feature is added before the form is shown, so Ctrl+T works as soon as the form is
    // active.
    AddPracticeFeature(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    practice = OpenWithShortcut();
    QVERIFY(practice);
}

void PracticeWindowTest::cleanup()
{
    form.reset(); // takes the practice window with it
    // A deleted widget leaves the top-level list, so any practice window still there outlived the
    // form.
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<PracticeWindow*>(w));
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

PracticeWindow* PracticeWindowTest::OpenWithShortcut()
{
    form->activateWindow();
    // Ctrl+T is sent to whichever window is active, so the form must be active first.
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<PracticeWindow*>(w); window && window->isVisible())
            return QTest::qWaitForWindowActive(window) ? window : nullptr;
    return nullptr;
}

void PracticeWindowTest::TypeProduct(const Matrix& rows)
{
    // Alt+Y must put focus in the answer grid's editor before anything is typed.
    Key(Qt::Key_Y, {}, Qt::AltModifier);
    QCOMPARE(Focus(), practice->answer->Editor());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            Type(rows[r][c]);
            // For a 2 by 2 product the keys are: type, Right, type, Down, Left, type, Right, type.
            // Down keeps the column, so one Left returns to column 0.
            if (c + 1 < rows[r].size()) Key(Qt::Key_Right);
        }
        if (r + 1 < rows.size()) {
            Key(Qt::Key_Down);
            // One Left fewer than the row's length leads back from the last column to column 0.
            for (int c = 1; c < rows[r].size(); ++c) Key(Qt::Key_Left);
        }
    }
}

void PracticeWindowTest::OpenCode(const QString& code)
{
    Key(Qt::Key_C, {}, Qt::AltModifier);
    QCOMPARE(Focus(), practice->codeEntry);
    // What a keyboard does not type comes, as it does for a student, with a
    // paste from somewhere else.
    const bool typeable = std::all_of(code.begin(), code.end(), [](QChar ch) { return ch >= u' ' && ch <= u'~'; });
    if (typeable) Type(code);
    else Paste(code);
    // Return is sent with the "\r" text a real key press brings.
    Key(Qt::Key_Return, QStringLiteral("\r"));
}

// Whether all of `widget` lies inside its window: not cut off by the widget
// it stands in, nor by that one's, up to the window.
bool WhollyInside(const QWidget* widget)
{
    // geometry() is in the parent's coordinates, so it is tested against the parent's own rect at
    // each step up to the window. A window passed in itself gives true.
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget())
        if (!w->parentWidget()->rect().contains(w->geometry())) return false;
    return true;
}

void PracticeWindowTest::wholeTaskByKeys()
{
    // A task of 2 x 3 times 3 x 2, entries -9 to 9.
    Key(Qt::Key_R, {}, Qt::AltModifier);
    // Alt+R puts focus in the rows box of the task's first matrix.
    QCOMPARE(Focus(), practice->taskRows1);
    Type(QStringLiteral("2"));
    Key(Qt::Key_Tab);
    // The second box sets the inner size and the third the columns of matrix 2, giving 2 x 3 times
    // 3 x 2.
    Type(QStringLiteral("3"));
    Key(Qt::Key_Tab);
    Type(QStringLiteral("2"));
    Key(Qt::Key_Tab);
    // Down picks the next range in the range box, which the check below finds to be SmallSigned,
    // -9 to 9.
    Key(Qt::Key_Down);
    // A button's mnemonic presses it a moment later, as a click would.
    const std::string first = practice->Session().Code();
    Key(Qt::Key_N, {}, Qt::AltModifier);
    QTRY_VERIFY(practice->Session().Code() != first);
    const TaskSpec spec = practice->Session().CurrentTask().spec;
    // All four parts of the spec are compared in one tuple.
    QCOMPARE(std::tuple(spec.rows1, spec.inner, spec.cols2, spec.range), std::tuple(2, 3, 2, EntryRange::SmallSigned));
    const QString code = QString::fromStdString(practice->Session().Code());
    QCOMPARE(practice->taskCode->text(), QStringLiteral("Task code: ") + code);
    // startsWith allows more text after the code in the announcement.
    QVERIFY(practice->announcer->Text().startsWith(QStringLiteral("New task, code ") + code));

    // The product worked out from the factors on screen, one cell made wrong.
    const Matrix a = Shown(practice->factor1);
    const Matrix b = Shown(practice->factor2);
    QCOMPARE(a.size(), 2);
    QCOMPARE(b.size(), 3);
    QCOMPARE(Shown(practice->answer), (Matrix{{"", ""}, {"", ""}}));
    Matrix typed;
    for (int r = 0; r < 2; ++r) {
        QStringList row;
        for (int c = 0; c < 2; ++c) {
            int sum = 0;
            for (int k = 0; k < 3; ++k) {
                // Every entry of matrix 1 must lie in the chosen range, -9 to 9.
                QVERIFY(a[r][k].toInt() >= -9 && a[r][k].toInt() <= 9);
                sum += a[r][k].toInt() * b[k][c].toInt();
            }
            // Only row 1, column 0 counted from zero is off by one. The window reports it as row
            // 2, column 1, counting from one.
            row << QString::number(r == 1 && c == 0 ? sum + 1 : sum);
        }
        typed << row;
    }
    TypeProduct(typed);
    QCOMPARE(Shown(practice->answer), typed);

    // Check: every cell marked, the text left as typed.
    Key(Qt::Key_Return, {}, Qt::ControlModifier);
    // Three of the four cells are right, so the single task counts as unsolved.
    QCOMPARE(practice->verdict->text(), QStringLiteral("3 of 4 cells right"));
    QCOMPARE(practice->wrongCells->text(), QStringLiteral("Wrong: row 2, column 1."));
    QCOMPARE(practice->score->text(), QStringLiteral("Score: 0 of 1 task solved"));
    QCOMPARE(practice->announcer->Text(),
             QStringLiteral("3 of 4 cells right. Wrong: row 2, column 1. Score: 0 of 1 task solved."));
    // Checking marks the cells but leaves their text as typed.
    QCOMPARE(Shown(practice->answer), typed);
    const QImage image = practice->answer->viewport()->grab().toImage();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            const bool right = !(r == 1 && c == 0);
            const QModelIndex index = practice->answer->model()->index(r, c);
            QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), right ? "right" : "wrong");
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), right ? "right" : "wrong");
            if (r == 1 && c == 1) continue; // under the editor
            const QRect cell = practice->answer->visualRect(index);
            const QColor mine = right ? AnswerMarkDelegate::kRightFrame : AnswerMarkDelegate::kWrongFrame;
            const QColor other = right ? AnswerMarkDelegate::kWrongFrame : AnswerMarkDelegate::kRightFrame;
            // Each cell needs more frame pixels of its own colour than two full sides of the cell
            // would give, none of the other colour, and the tint inside the frame at (3, 3).
            QVERIFY2(PixelsOf(image, cell, mine) > 2 * cell.height(), qPrintable(index.data().toString()));
            QCOMPARE(PixelsOf(image, cell, other), 0);
            QCOMPARE(image.pixel(cell.topLeft() + QPoint(3, 3)),
                     (right ? AnswerMarkDelegate::kRightTint : AnswerMarkDelegate::kWrongTint).rgb());
        }
    // The current cell, under its editor, shows its frame and sign as well.
    QCOMPARE(practice->answer->Editor()->accessibleDescription(), QStringLiteral("right"));
    const QImage editor = practice->answer->Editor()->grab().toImage();
    // The editor has no tooltip check here. Its frame colour is counted on its own grab.
    QVERIFY(PixelsOf(editor, editor.rect(), AnswerMarkDelegate::kRightFrame) > 2 * editor.height());

    // Show the steps: the main window multiplies the task and shows where
    // the wrong cell comes from.
    QVERIFY(practice->showSteps->isEnabled());
    // Alt+S is the Show steps button's mnemonic.
    Key(Qt::Key_S, {}, Qt::AltModifier);
    // QTRY waits while focus moves across to the main window's log.
    QTRY_COMPARE(Focus(), form->Memo1);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The main window takes the task's sizes, 2 by 3 and 3 by 2.
    for (const auto& [name, text] : {std::pair{"rows1", "2"}, {"cols1", "3"}, {"rows2", "3"}, {"cols2", "2"}})
        QCOMPARE(Child<DimensionCombo>(*form, name)->currentText(), QString::fromLatin1(text));
    QCOMPARE(Shown(Child<MatrixGridView>(*form, "m1")), a);
    QCOMPARE(Shown(Child<MatrixGridView>(*form, "m2")), b);
    const QModelIndexList selected = form->Memo1->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    // The log counts from zero, so the wrong cell, row 2, column 1, is the step "Now at row 1, col
    // 0".
    QCOMPARE(selected.front().data().toString(), QStringLiteral("Now at row 1, col 0"));
    // The form's own state agrees with the view on the selected log line.
    QCOMPARE(form->State().Memo1.ItemIndex(), selected.front().row());
    // The step marks: row 2 of matrix 1, column 1 of matrix 2, the result cell.
    const auto framed = [this](const char* name, int row, int col) {
        auto* view = Child<MatrixGridView>(*form, name);
        const QImage pixels = view->viewport()->grab().toImage();
        const QRect cell = view->visualRect(view->model()->index(row, col));
        return PixelsOf(pixels, cell, CellMarkDelegate::kFrame) > 2 * cell.height();
    };
    // The whole of matrix 1's row 1 is marked, shown by its first and last cells, and row 0 is
    // not.
    QVERIFY(framed("m1", 1, 0) && framed("m1", 1, 2) && !framed("m1", 0, 1));
    // Matrix 2's column 0 is marked down its rows, and column 1 is not.
    QVERIFY(framed("m2", 1, 0) && framed("m2", 2, 0) && !framed("m2", 0, 1));
    QVERIFY(framed("m3", 1, 0) && !framed("m3", 0, 0));
    // The practice window keeps its task and its marks.
    QVERIFY(practice->isVisible());
    QCOMPARE(QString::fromStdString(practice->Session().Code()), code);
    QCOMPARE(Shown(practice->answer), typed);
    QCOMPARE(practice->verdict->text(), QStringLiteral("3 of 4 cells right"));
}

void PracticeWindowTest::codesOpenTheirTaskOrSayWhatIsWrong_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message"); // empty: the task opens
    // Lower-case letters are accepted and open the task of the upper-case code.
    QTest::newRow("lower case") << "22d6vy8q"
                                << "";
    QTest::newRow("one slip") << "22D6VY8R"
                              << "This task code has a mistake: a character is mistyped or two are swapped.";
    QTest::newRow("a look-alike") << "22D6VYOQ"
                                  << "Task codes have no 0 and no O (character 7): check the code again.";
    QTest::newRow("too short") << "22D6"
                               << "A task code has 8 characters, this one has 4.";
    QTest::newRow("nothing") << ""
                             << "Type a task code first.";
    // Spaces around the code are trimmed, but a zero-width space inside it is reported by
    // position.
    QTest::newRow("spaces around") << " 22D6VY8Q  "
                                   << "";
    QTest::newRow("no-break and zero-width spaces around") << "\u00a0\u200b22D6VY8Q\u200b"
                                                           << "";
    QTest::newRow("zero-width space inside")
        << "22D6\u200bVY8Q"
        << "The code's character 5 is a zero-width space (U+200B), not one task codes use: they use the digits 2 "
           "to 9 and the letters other than I, L and O.";
}

void PracticeWindowTest::codesOpenTheirTaskOrSayWhatIsWrong()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    const std::string before = practice->Session().Code();
    const Matrix factor1 = Shown(practice->factor1);
    // A 7 typed into the answer shows whether opening a code clears it.
    TypeProduct({{"7"}});
    OpenCode(code);
    QCOMPARE(practice->codeMessage->text(), message);
    if (message.isEmpty()) {
        // The session keeps the code trimmed and upper-cased, whatever was typed.
        QCOMPARE(practice->Session().Code(), std::string("22D6VY8Q"));
        // The task this code opens is 2 by 3 times 3 by 2, with entries in -9 to 9.
        QCOMPARE(Shown(practice->factor1), (Matrix{{"-9", "5", "4"}, {"5", "-7", "7"}}));
        QCOMPARE(Shown(practice->factor2), (Matrix{{"-2", "-7"}, {"-8", "-1"}, {"-6", "7"}}));
        QCOMPARE(Shown(practice->answer), (Matrix{{"", ""}, {"", ""}}));
        QCOMPARE(practice->taskRange->currentText(), QStringLiteral("-9 to 9"));
    } else {
        // A refused code leaves the task, its factors and the answer as they were.
        QCOMPARE(practice->Session().Code(), before);
        QCOMPARE(Shown(practice->factor1), factor1);
        QCOMPARE(practice->answer->model()->index(0, 0).data().toString(), QStringLiteral("7"));
        QCOMPARE(practice->announcer->Text(), message);
        QCOMPARE(practice->codeEntry->text(), code); // there to be corrected
    }
}

void PracticeWindowTest::productCellsTakeWhatTheMatricesTake()
{
    // The cell filter drops a, . and b and keeps "1-2+". Backspace then removes the +.
    TypeProduct({{"a1.-b2+"}});
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    QCOMPARE(practice->answer->Editor()->text(), QStringLiteral("1-2"));
    // The session stores the cell text as typed, not as a parsed number.
    QCOMPARE(practice->Session().answer.Cell(0, 0), std::string("1-2"));
}

void PracticeWindowTest::allRightIsSaidPlainlyAndScored()
{
    OpenCode(QStringLiteral("22D6VY8Q"));
    // Worked from the factors: -9·-2+5·-8+4·-6 = -46, 63-5+28 = 86, -10+56-42 = 4 and -35+7+49 =
    // 21.
    TypeProduct({{"-46", "86"}, {"4", "21"}});
    QTest::mouseClick(practice->check, Qt::LeftButton);
    QCOMPARE(practice->verdict->text(), QStringLiteral("All 4 cells right"));
    QCOMPARE(practice->wrongCells->text(), QString());
    QCOMPARE(practice->score->text(), QStringLiteral("Score: 1 of 1 task solved"));
    // With every cell right there is nothing to trace, so Show steps is disabled.
    QVERIFY(!practice->showSteps->isEnabled());
}

void PracticeWindowTest::aChangedCellLosesItsMark()
{
    OpenCode(QStringLiteral("22D6VY8Q"));
    // Row 2, column 2 holds 20 where 21 is right, and the editor is left on that cell.
    TypeProduct({{"-46", "86"}, {"4", "20"}});
    Key(Qt::Key_Return, {}, Qt::ControlModifier);
    QCOMPARE(practice->answer->Editor()->accessibleDescription(), QStringLiteral("wrong"));
    // Shift+Home selects the editor's text back to its start.
    Key(Qt::Key_Home, {}, Qt::ShiftModifier);
    Type(QStringLiteral("21")); // typed over the selected text
    QCOMPARE(practice->answer->Editor()->text(), QStringLiteral("21"));
    // Typing into a marked cell clears that cell's mark, from the editor and from the model alike.
    QCOMPARE(practice->answer->Editor()->accessibleDescription(), QString());
    QCOMPARE(practice->answer->model()->index(1, 1).data(Qt::AccessibleDescriptionRole), QVariant());
    const QImage editor = practice->answer->Editor()->grab().toImage();
    QCOMPARE(PixelsOf(editor, editor.rect(), AnswerMarkDelegate::kWrongFrame), 0);
    // Only the changed cell loses its mark; the others keep theirs.
    QCOMPARE(practice->answer->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("right"));
}

void PracticeWindowTest::menuEntryOpensTheWindow()
{
    // Closing only hides the window. The same object is shown again below.
    practice->close();
    QVERIFY(!practice->isVisible());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    bool chosen = false;
    // The zero timer runs with the menu up. It returns at once for any other menu, which leaves
    // chosen false.
    QTimer::singleShot(0, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu || menu->objectName() != QStringLiteral("programMenu")) return;
        auto* entries = qobject_cast<QMenu*>(menu);
        // With only the practice feature added, the program menu has exactly this one entry, with
        // Ctrl+T as its shortcut.
        chosen = entries->actions().size() == 1
            && entries->actions().front()->text() == QStringLiteral("Practice\u2026\tCtrl+T")
            && entries->actions().front()->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_T);
        // Down selects the single entry and Return runs it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    auto* m3 = Child<MatrixGridView>(*form, "m3");
    const QPoint at = m3->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, m3->viewport()->mapToGlobal(at));
    QApplication::sendEvent(m3->viewport(), &event);
    QVERIFY(chosen);
    QVERIFY(practice->isVisible());
}

void PracticeWindowTest::messagesShowWholeAtEveryZoom()
{
    // The longest message a code gets: two lines at the window's width.
    const QString message = QStringLiteral("The code's character 5 is a zero-width space (U+200B), not one task "
                                           "codes use: they use the digits 2 to 9 and the letters other than I, L "
                                           "and O.");
    // For each zoom level the entry is cleared first, because a refused code stays in it to be
    // corrected.
    for (const int level : kZoomLevels) {
        practice->SetZoom(level / 100.0);
        practice->codeEntry->clear();
        OpenCode(QStringLiteral("22D6\u200bVY8Q"));
        QLabel* label = practice->codeMessage;
        QCOMPARE(label->text(), message);
        // The window grows as its layout catches up with the new text.
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("at %1 %: %2 pixels high, its text needs %3")
                                    .arg(level)
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))));
        const QFontMetrics metrics(label->font());
        // The message must be wider than the label, so the check really covers wrapped text.
        QVERIFY2(metrics.horizontalAdvance(message) > label->width(),
                 qPrintable(QStringLiteral("at %1 %: the message must need two lines, it takes %2 of %3 pixels")
                                .arg(level)
                                .arg(metrics.horizontalAdvance(message))
                                .arg(label->width())));
        QVERIFY2(WhollyInside(label), qPrintable(QStringLiteral("at %1 %: cut off").arg(level)));
        // The grids are not pushed over the message either.
        QVERIFY(WhollyInside(practice->answer));

        // The list of wrong cells below the grids, nine of them here.
        QTest::mouseClick(practice->check, Qt::LeftButton);
        // Checking an empty answer marks every cell wrong.
        QLabel* wrong = practice->wrongCells;
        QTRY_VERIFY2(wrong->height() >= wrong->heightForWidth(wrong->width()),
                     qPrintable(QStringLiteral("at %1 %: the wrong cells are %2 pixels high, their text needs %3")
                                    .arg(level)
                                    .arg(wrong->height())
                                    .arg(wrong->heightForWidth(wrong->width()))));
        // The wrong-cells text must also need more than one line.
        QVERIFY(QFontMetrics(wrong->font()).horizontalAdvance(wrong->text()) > wrong->width());
        QVERIFY2(WhollyInside(wrong), qPrintable(QStringLiteral("at %1 %: the wrong cells are cut off").arg(level)));
    }
}

void PracticeWindowTest::zoomScalesTextAndCells()
{
    const QSize before = practice->answer->size();
    // The window's font is sized in pixels, so doubling the zoom doubles pixelSize exactly.
    const int pixels = practice->font().pixelSize();
    practice->SetZoom(2.0);
    QCOMPARE(practice->font().pixelSize(), 2 * pixels);
    QCOMPARE(practice->verdict->font().pixelSize(), 2 * pixels);
    // Integer maths gives a bound just under 1.9 times the old size, which leaves room for
    // rounding.
    QVERIFY(practice->answer->width() > 19 * before.width() / 10);
    QVERIFY(practice->answer->height() > 19 * before.height() / 10);
    practice->SetZoom(1.0);
    // Returning to zoom 1.0 restores the exact original size.
    QCOMPARE(practice->answer->size(), before);
}

QTEST_MAIN(PracticeWindowTest)
#include "PracticeWindowTest.moc"
