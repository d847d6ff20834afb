// Undo and Redo on the main window, by the keys and menus a person uses:
// each kind of step taken back and done again, checked cell by cell and box
// by box, and what a screen reader hears of it.
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/Announcer.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using namespace brevanta;

namespace {

void Undo()
{
    Key(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
}

// Both redo keys work; a test row says which to press.
void Redo(bool y)
{
    if (y) Key(Qt::Key_Y, QStringLiteral("\x19"), Qt::ControlModifier);
    else Key(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier | Qt::ShiftModifier);
}

// "\t" and the keys a menu shows for Redo: the platform's first standard
// key for it.
QString RedoKeys()
{
    return u'\t' + QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
}

// The visible entries of a menu, separators left out.
QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator()) entries << action->text();
    return entries;
}

// The visible entry of a menu whose caption, without its mnemonic, starts
// with `caption`.
QAction* EntryOf(const QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions())
        if (action->isVisible() && action->text().remove(QLatin1Char('&')).startsWith(caption)) return action;
    return nullptr;
}

// Chooses the entry by the keyboard, as a person would.
void Choose(QMenu& menu, const QString& caption)
{
    QAction* entry = EntryOf(menu, caption);
    QVERIFY2(entry, qPrintable(caption));
    QVERIFY(entry->isEnabled());
    menu.setActiveAction(entry);
    QTest::keyClick(&menu, Qt::Key_Return);
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingIsUndoneAndRedoneFromEveryPlace_data();
    void typingIsUndoneAndRedoneFromEveryPlace();
    void pasteMatrixIsUndoneWithItsSizesAndVerdict();
    void copyToMatrix1IsUndoneAndRedone();
    void boxChangesAreUndoneAlsoARefusedText();
    void cellEditsAreStepsNamedForWhatTheyDid_data();
    void cellEditsAreStepsNamedForWhatTheyDid();
    void editMenusUndoTheProgramsSteps();
    void withNothingToUndoTheKeysDoNothing();
    void everyUndoAndRedoKeyOfThePlatformWorks_data();
    void everyUndoAndRedoKeyOfThePlatformWorks();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    MatrixGridView* Grid(const char* name) const { return Control<MatrixGridView>(name); }
    QString Announced() const { return form->announcer->Text(); }
    QAction* Action(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    // Everything a step may change, as the window shows it: every cell of
    // both factors, hidden ones too, and the editor on the current cell; the
    // boxes, labels, status lines and "Do it!".
    QStringList State() const
    {
        QStringList state;
        for (const MatrixGrid* grid : {&form->State().m1, &form->State().m2})
            for (int row = 0; row < 9; ++row)
                for (int col = 0; col < 9; ++col) state << QString::fromStdString(grid->Cell(col, row));
        state << Shown(Grid("m1")) << Grid("m1")->Editor()->text() << Shown(Grid("m2")) << Grid("m2")->Editor()->text();
        for (const char* box : {"rows1", "cols1", "rows2", "cols2"}) state << Control<QComboBox>(box)->currentText();
        for (const char* label : {"r1", "c1", "r2", "c2", "stat1", "stat2"}) state << Control<QLabel>(label)->text();
        state << QString::number(Control("butGo")->isEnabled());
        return state;
    }
    // Opens the context menu of `widget` as a right click there does, and
    // runs `inspect` on it while it shows.
    void WithMenu(QWidget* widget, const std::function<void(QMenu&)>& inspect)
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            seen = true;
            inspect(*menu);
            if (menu->isVisible()) menu->close();
        });
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QTRY_VERIFY(seen);
        // The closed menu hands the keyboard back to the window.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
};

void HistoryTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
}

void HistoryTest::cleanup()
{
    CloseProgram(form, about);
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

void HistoryTest::typingIsUndoneAndRedoneFromEveryPlace_data()
{
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<bool>("redoByY");
    QTest::newRow("the cell editor") << QByteArray("m1") << false;
    QTest::newRow("the other matrix") << QByteArray("m2") << true;
    QTest::newRow("a box") << QByteArray("cols2") << false;
    QTest::newRow("the result") << QByteArray("m3") << true;
    QTest::newRow("the log") << QByteArray("Memo1") << false;
}

void HistoryTest::typingIsUndoneAndRedoneFromEveryPlace()
{
    QFETCH(QByteArray, place);
    QFETCH(bool, redoByY);
    ClickCell(Grid("m1"), 1, 0);
    const QStringList before = State();
    Type(QStringLiteral("-47")); // one step, typed key by key
    const QStringList typed = State();
    QCOMPARE(form->State().m1.Cell(1, 0), std::string("-47"));
    QCOMPARE(Action("undo")->text(), QStringLiteral("Undo typing in matrix 1\tCtrl+Z"));

    Control(place.constData())->setFocus();
    Undo();
    QCOMPARE(State(), before);
    QCOMPARE(Announced(), QStringLiteral("Undid typing in matrix 1"));
    QVERIFY(!Action("undo")->isEnabled());
    QCOMPARE(Action("redo")->text(), QStringLiteral("Redo typing in matrix 1") + RedoKeys());
    Redo(redoByY);
    QCOMPARE(State(), typed);
    QCOMPARE(Announced(), QStringLiteral("Redid typing in matrix 1"));
}

void HistoryTest::pasteMatrixIsUndoneWithItsSizesAndVerdict()
{
    // Hidden cells of matrix 2 that the paste will show and overwrite.
    ClickCell(Grid("m2"), 0, 0);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), Control<QComboBox>("cols2"));
    Type(QStringLiteral("4"));
    ClickCell(Grid("m2"), 3, 0);
    Type(QStringLiteral("8"));
    Control<QComboBox>("cols2")->setFocus();
    Type(QStringLiteral("3"));
    ClickCell(Grid("m2"), 0, 0);
    const QStringList before = State();

    QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3 4\n5 6 7 8\n"));
    Key(Qt::Key_V, {}, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList pasted = State();
    QCOMPARE(Shown(Grid("m2")), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QVERIFY(!Control("butGo")->isEnabled()); // 3 by 3 times 2 by 4

    Undo();
    QCOMPARE(State(), before);
    QCOMPARE(form->State().m2.Cell(3, 0), std::string("8")); // hidden again, as it was
    QCOMPARE(Grid("m3")->model()->columnCount(), 3);
    // The verdict flipped back: said with what was undone, in one sentence.
    QCOMPARE(Announced(),
             QStringLiteral("Undid Paste matrix. These numbers are equal, the matrices can be "
                            "multiplied. The resulting Matrix will have these dimensions: 3 by 3. "
                            "Do it! is available."));
    Redo(false);
    QCOMPARE(State(), pasted);
    QVERIFY(Announced().startsWith(QStringLiteral("Redid Paste matrix. These numbers are not equal")));
}

void HistoryTest::copyToMatrix1IsUndoneAndRedone()
{
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    const QStringList result = Shown(Grid("m3"));
    const QStringList before = State();
    QTest::mouseClick(Control("Button1"), Qt::LeftButton);
    const QStringList copied = State();
    QCOMPARE(Shown(Grid("m1")), result);
    QCOMPARE(Action("undo")->text(), QStringLiteral("Undo Copy to Matrix 1\tCtrl+Z"));

    QCOMPARE(Focus(), Control("Button1"));
    Undo();
    QCOMPARE(State(), before);
    QCOMPARE(Announced(), QStringLiteral("Undid Copy to Matrix 1"));
    // The result and its log are not undone: only "Do it!" changes them.
    QCOMPARE(Shown(Grid("m3")), result);
    QCOMPARE(form->State().Memo1.Count(), 81);
    Redo(true);
    QCOMPARE(State(), copied);
}

void HistoryTest::boxChangesAreUndoneAlsoARefusedText()
{
    auto* rows1 = Control<QComboBox>("rows1");
    rows1->setFocus();
    Type(QStringLiteral("2"));
    const QStringList two = State();
    // The whole text deleted: refused, the grid stays at 2 rows.
    rows1->lineEdit()->selectAll();
    Key(Qt::Key_Delete);
    QCOMPARE(reports->Take(), QStringList{"'' is not a valid integer value."});
    const QStringList emptied = State();
    QCOMPARE(rows1->currentText(), QString());
    QCOMPARE(Action("undo")->text(), QStringLiteral("Undo change of rows of matrix 1\tCtrl+Z"));

    Undo();
    QCOMPARE(State(), two);
    Undo();
    QCOMPARE(rows1->currentText(), QStringLiteral("3"));
    QCOMPARE(Grid("m1")->model()->rowCount(), 3);
    Redo(false);
    Redo(false);
    QCOMPARE(State(), emptied);
    QCOMPARE(Grid("m1")->model()->rowCount(), 2);
    // Chosen from the list, a step as well.
    rows1->setCurrentIndex(rows1->findText(QStringLiteral("5")));
    QCOMPARE(Grid("m1")->model()->rowCount(), 5);
    Undo();
    QCOMPARE(State(), emptied);
    QCOMPARE(reports->Take(), QStringList{});
}

void HistoryTest::cellEditsAreStepsNamedForWhatTheyDid_data()
{
    QTest::addColumn<QString>("entry"); // of the editor's menu; empty: the keys below
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text"); // the cell's text after it
    QTest::newRow("cut by keys") << QString() << int(Qt::Key_Delete) << int(Qt::ShiftModifier)
                                 << "Undo Cut in matrix 2\tCtrl+Z"
                                 << "";
    QTest::newRow("paste by keys") << QString() << int(Qt::Key_Insert) << int(Qt::ShiftModifier)
                                   << "Undo Paste in matrix 2\tCtrl+Z"
                                   << "-12";
    QTest::newRow("Delete key") << QString() << int(Qt::Key_Delete) << int(Qt::NoModifier)
                                << "Undo typing in matrix 2\tCtrl+Z"
                                << "";
    QTest::newRow("menu Cut") << "Cut" << 0 << 0 << "Undo Cut in matrix 2\tCtrl+Z"
                              << "";
    QTest::newRow("menu Paste") << "Paste" << 0 << 0 << "Undo Paste in matrix 2\tCtrl+Z"
                                << "-12";
    QTest::newRow("menu Delete") << "Delete" << 0 << 0 << "Undo Delete in matrix 2\tCtrl+Z"
                                 << "";
}

void HistoryTest::cellEditsAreStepsNamedForWhatTheyDid()
{
    QFETCH(QString, entry);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, step);
    QFETCH(QString, text);
    QGuiApplication::clipboard()->setText(QStringLiteral("-12"));
    ClickCell(Grid("m2"), 1, 1); // "1", selected whole on arrival
    QLineEdit* editor = Grid("m2")->Editor();
    QCOMPARE(editor->selectedText(), QStringLiteral("1"));
    const QStringList before = State();
    if (entry.isEmpty()) {
        Key(Qt::Key(key), {}, Qt::KeyboardModifiers(modifiers));
    } else {
        WithMenu(editor, [&](QMenu& menu) { Choose(menu, entry); });
    }
    QCOMPARE(QString::fromStdString(form->State().m2.Cell(1, 1)), text);
    QCOMPARE(Action("undo")->text(), step);
    Undo();
    QCOMPARE(State(), before);
    QCOMPARE(editor->text(), QStringLiteral("1"));
}

void HistoryTest::editMenusUndoTheProgramsSteps()
{
    ClickCell(Grid("m1"), 0, 0);
    Type(QStringLiteral("9"));
    // The cell editor's menu: the program's Undo and Redo in place of the
    // editor's own, once.
    QLineEdit* editor = Grid("m1")->Editor();
    WithMenu(editor, [&](QMenu& menu) {
        const QStringList entries = Entries(menu);
        QCOMPARE(entries.mid(0, 2),
                 (QStringList{"Undo typing in matrix 1\tCtrl+Z", QStringLiteral("Redo") + RedoKeys()}));
        QCOMPARE(entries.filter(QStringLiteral("Undo")).size(), 1);
        Choose(menu, QStringLiteral("Undo typing"));
    });
    QCOMPARE(editor->text(), QStringLiteral("2"));
    QCOMPARE(Announced(), QStringLiteral("Undid typing in matrix 1"));

    // A box's own menu, the same.
    auto* cols1 = Control<QComboBox>("cols1");
    WithMenu(cols1->lineEdit(), [&](QMenu& menu) {
        const QStringList entries = Entries(menu);
        QCOMPARE(entries.mid(0, 2),
                 (QStringList{"Undo\tCtrl+Z", QStringLiteral("Redo typing in matrix 1") + RedoKeys()}));
        Choose(menu, QStringLiteral("Redo typing"));
    });
    QCOMPARE(editor->text(), QStringLiteral("9"));

    // The program's menu holds them side by side, after its other editing
    // actions.
    WithMenu(Grid("m3")->viewport(), [&](QMenu& menu) {
        const QStringList entries = Entries(menu);
        const qsizetype undo = entries.indexOf(QStringLiteral("Undo typing in matrix 1\tCtrl+Z"));
        QVERIFY2(undo > 0, qPrintable(entries.join(QLatin1Char('|'))));
        QCOMPARE(entries.mid(undo, 2),
                 (QStringList{"Undo typing in matrix 1\tCtrl+Z", QStringLiteral("Redo") + RedoKeys()}));
    });
}

void HistoryTest::withNothingToUndoTheKeysDoNothing()
{
    // Typed twice in one cell: the editor's own undo would take back one
    // character; the program's takes the step, and then nothing more.
    ClickCell(Grid("m1"), 2, 2);
    Type(QStringLiteral("45"));
    Undo();
    QCOMPARE(Grid("m1")->Editor()->text(), QStringLiteral("1"));
    const QStringList before = State();
    const QString heard = Announced();
    Undo();
    QCOMPARE(State(), before);
    QCOMPARE(Announced(), heard);
    Control<QComboBox>("rows2")->setFocus();
    Undo();
    QCOMPARE(State(), before);
    QCOMPARE(Control<QComboBox>("rows2")->currentText(), QStringLiteral("3"));
}

void HistoryTest::everyUndoAndRedoKeyOfThePlatformWorks_data()
{
    QTest::addColumn<QKeySequence>("undo");
    QTest::addColumn<QKeySequence>("redo");
    QTest::addColumn<QByteArray>("place");
    // The platform's standard keys, and the keys the program has always had.
    const auto with = [](QList<QKeySequence> keys, const QList<QKeySequence>& more) {
        for (const QKeySequence& key : more)
            if (!keys.contains(key)) keys << key;
        return keys;
    };
    const QList<QKeySequence> undos = with(QKeySequence::keyBindings(QKeySequence::Undo),
                                           {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    const QList<QKeySequence> redos = with(
        QKeySequence::keyBindings(QKeySequence::Redo),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (const QKeySequence& undo : undos)
        for (const QKeySequence& redo : redos)
            for (const char* place : {"m1", "cols2", "m3"})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2 in %3").arg(undo.toString(), redo.toString(), QLatin1String(place))))
                    << undo << redo << QByteArray(place);
}

// Each key undoes or redoes the program's step wherever the focus is, in a
// cell editor and a box too, where the edit field would take it for its own.
void HistoryTest::everyUndoAndRedoKeyOfThePlatformWorks()
{
    QFETCH(QKeySequence, undo);
    QFETCH(QKeySequence, redo);
    QFETCH(QByteArray, place);
    const auto press = [](const QKeySequence& keys) {
        const QKeyCombination key = keys[0];
        Key(key.key(), {}, key.keyboardModifiers());
    };
    ClickCell(Grid("m1"), 1, 0);
    const QStringList before = State();
    Type(QStringLiteral("-47"));
    const QStringList typed = State();
    Control(place.constData())->setFocus();
    press(undo);
    QCOMPARE(State(), before);
    QCOMPARE(Announced(), QStringLiteral("Undid typing in matrix 1"));
    press(redo);
    QCOMPARE(State(), typed);
    QCOMPARE(Announced(), QStringLiteral("Redid typing in matrix 1"));
}

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
