// What assistive technology learns of the windows, read through Qt's own
// accessibility interfaces as its platform bridge reads them, and the events
// a change raises for it, recorded in place of that bridge.
#include "PlatformAccessibility.h"
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/AccessibleRoles.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/Announcer.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/transfer/MatrixTransfer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

using namespace brevanta;

namespace {

// One event as a listener gets it: its kind, the control it is about, and
// what that control's name was when the event arrived.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;
};

std::vector<Heard>& Events()
{
    static std::vector<Heard> events;
    return events;
}

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    Events().push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

QString Text(QAccessibleInterface* iface, QAccessible::Text which)
{
    return iface ? iface->text(which) : QString();
}

// The control `path` names in `window`: an objectName, or "grid/editor" and
// "box/edit" for the editing fields inside a grid and a dimension box.
QWidget* Find(const QWidget& window, const QString& path)
{
    if (path.isEmpty()) return const_cast<QWidget*>(&window);
    const QStringList parts = path.split(u'/');
    QWidget* widget = window.findChild<QWidget*>(parts[0]);
    if (!widget || parts.size() == 1) return widget;
    if (auto* grid = qobject_cast<MatrixGridView*>(widget)) return grid->Editor();
    if (auto* box = qobject_cast<QComboBox*>(widget)) return box->lineEdit();
    return nullptr;
}

// What a screen reader gets from one control.
struct Expected {
    const char* control; // see Find; empty: the window itself
    QAccessible::Role role;
    QString name;
    const char* description;
    const char* value = "";
};

void AddRows(const std::vector<Expected>& table)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");
    for (const Expected& e : table)
        QTest::newRow(*e.control ? e.control : "window")
            << QString::fromLatin1(e.control) << e.role << e.name << QString::fromLatin1(e.description)
            << QString::fromLatin1(e.value);
}

// Every control of `window` (the dimension panel's too) has a row in `table`.
void CheckEveryControlListed(const QWidget& window, const std::vector<Expected>& table)
{
    QStringList listed;
    for (const Expected& e : table) listed << QString::fromLatin1(e.control);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        const bool control = parent == &window || (parent && parent->objectName() == QStringLiteral("Panel1"));
        if (control) QVERIFY2(listed.contains(widget->objectName()), qPrintable(widget->objectName()));
    }
}

QString Latin1(const char* text)
{
    return QString::fromLatin1(text);
}

std::vector<Expected> MainWindowTable()
{
    using R = QAccessible::Role;
    return {
        {"", R::Window, Latin1("Brevanta by Tolvey"), ""},
        {"Bevel1", R::Separator, {}, ""},
        {"Bevel2", R::Separator, {}, ""},
        {"Label1", R::StaticText, Latin1("x"), "Matrix 1 times matrix 2"},
        // An editable grid is the program's own table, whose value is empty;
        // Qt's table (m3) gives its name as its value too.
        {"m1", R::Table, Latin1("Matrix 1"), "First factor of the product"},
        {"m1/editor", R::EditableText, Latin1("Matrix 1, row 1, column 1"), "", "2"},
        {"m2", R::Table, Latin1("Matrix 2"), "Second factor of the product"},
        {"m2/editor", R::EditableText, Latin1("Matrix 2, row 1, column 1"), "", "5"},
        {"m3", R::Table, Latin1("Result"), "Matrix 1 times matrix 2, filled by Do it!", "Result"},
        {"Label10", R::StaticText, Latin1("Rows"), "Rows of matrix 1"},
        {"Label11", R::StaticText, Latin1("Columns"), "Columns of matrix 1"},
        {"Label12", R::StaticText, Latin1("Rows"), "Rows of matrix 2"},
        {"Label13", R::StaticText, Latin1("Columns"), "Columns of matrix 2"},
        // On Linux Qt names a combo box by its text; the description says which.
        {"rows1", R::ComboBox, Latin1("3"), "Rows of matrix 1", "3"},
        {"rows1/edit", R::EditableText, Latin1("Rows of matrix 1"), "", "3"},
        {"cols1", R::ComboBox, Latin1("3"), "Columns of matrix 1", "3"},
        {"cols1/edit", R::EditableText, Latin1("Columns of matrix 1"), "", "3"},
        {"rows2", R::ComboBox, Latin1("3"), "Rows of matrix 2", "3"},
        {"rows2/edit", R::EditableText, Latin1("Rows of matrix 2"), "", "3"},
        {"cols2", R::ComboBox, Latin1("3"), "Columns of matrix 2", "3"},
        {"cols2/edit", R::EditableText, Latin1("Columns of matrix 2"), "", "3"},
        {"Panel1", R::Grouping, Latin1("Dimensions"),
         "Rows by columns of matrix 1, then of matrix 2; brackets join the inner and the outer dimensions"},
        {"r1", R::StaticText, Latin1("3"), "Rows of matrix 1"},
        {"Label6", R::StaticText, Latin1("x"), "Matrix 1: rows by columns"},
        {"c1", R::StaticText, Latin1("3"), "Columns of matrix 1"},
        {"r2", R::StaticText, Latin1("3"), "Rows of matrix 2"},
        {"Label7", R::StaticText, Latin1("x"), "Matrix 2: rows by columns"},
        {"c2", R::StaticText, Latin1("3"), "Columns of matrix 2"},
        {"ZilLine1", R::Graphic, Latin1("Inner dimensions"),
         "Blue bracket joining the columns of matrix 1 and the rows of matrix 2, which must be equal"},
        {"ZilLine2", R::Graphic, Latin1("Outer dimensions"),
         "Red bracket joining the rows of matrix 1 and the columns of matrix 2, the size of the result"},
        {"stat1", R::StaticText, Latin1("These numbers are equal, the matrices can be multiplied"),
         "Inner dimensions, blue bracket: columns of matrix 1 and rows of matrix 2"},
        {"stat2", R::StaticText, Latin1("The resulting Matrix will have these dimensions"),
         "Outer dimensions, red bracket: rows of matrix 1 and columns of matrix 2"},
        {"butGo", R::Button, Latin1("Do it!"), "Multiplies matrix 1 by matrix 2 into the result, logging every step"},
        {"Button1", R::Button, Latin1("Copy to Matrix 1"), "Copies the result into matrix 1"},
        {"Button2", R::Button, Latin1("Copy to Matrix 2"), "Copies the result into matrix 2"},
        {"Button3", R::Button, Latin1("Exit"), "Ends the program"},
        {"Button4", R::Button, Latin1("About"), "Shows the program's name, version and author"},
        {"label2", R::StaticText, Latin1("Answer ---->"), "The result is to the right"},
        {"Label3", R::StaticText, Latin1("<---- Calculations"), "The steps of the product are listed to the left"},
        {"Memo1", R::List, Latin1("Calculations"), "Every step of the last product, one line each", "Calculations"},
        // Says the verdict when it flips and what "Do it!" made; nothing yet.
        {"announcer", R::Notification, {}, ""},
    };
}

std::vector<Expected> AboutWindowTable()
{
    using R = QAccessible::Role;
    return {
        // A dialog to a screen reader, which reads its description as it opens.
        {"", R::Dialog, Latin1("About this program"),
         "Brevanta 1.0. By Tolvey. Multiplies up to a 9x9 integer matrix. Written for Advanced Algebra class. "
         "January 19th, 2000."},
        {"Image1", R::Graphic, Latin1("Brevanta icon"), ""},
        {"Label1", R::StaticText, Latin1("Brevanta 1.0"), "Program name and version"},
        {"Bevel1", R::Separator, {}, ""},
        {"Label2", R::StaticText, Latin1("Multiplies up to a 9x9 integer matrix. \nWritten for Advanced Algebra class"),
         "What the program is for"},
        {"Label3", R::StaticText, Latin1("By Tolvey"), "Author"},
        {"Button1", R::Button, Latin1("Okie dokie"), "Closes this window"},
        {"Label4", R::StaticText, Latin1("January 19th, 2000"), "Date of this version"},
    };
}

void CheckAccessible(const QWidget& window)
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, value);
    QWidget* widget = Find(window, control);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(iface->text(QAccessible::Value), value);
    QVERIFY(!iface->state().invisible);
    // Reachable from the window, as a screen reader walks there.
    QAccessibleInterface* parent = iface->parent();
    if (widget != &window) {
        QVERIFY(parent);
        QVERIFY(parent->indexOfChild(iface) >= 0);
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowSaysWhatItShows_data();
    void mainWindowSaysWhatItShows();
    void mainWindowListsEveryControl();
    void boxesAreLabelledByTheirCaptions();
    void labelsAnnounceWhatTheyNowShow_data();
    void labelsAnnounceWhatTheyNowShow();
    void editorSaysItsMatrixAndCell();
    void editorNameFollowsTheCellWhenTheGridShrinks();
    void editorEntersAndLeavesWithoutTextNoise_data();
    void editorEntersAndLeavesWithoutTextNoise();
    void pastedCellIsNotHeardAsEditing();
    void cellsAndLogLinesReadAsText();
    void editableGridListsItsCellsInPlace();
    void verdictIsAnnouncedWhenItFlips();
    void showingTheStepsSaysTheFinalVerdictOnce();
    void enteringTheLogReadsALine();
    void aboutWindowSaysWhatItShows_data();
    void aboutWindowSaysWhatItShows();
    void errorReportReadsItsMessage_data();
    void errorReportReadsItsMessage();
    void everyWindowIsAWindowToAssistiveTechnology();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    // The events of one kind heard since the last call, in order.
    static std::vector<Heard> Take(QAccessible::Event type)
    {
        std::vector<Heard> taken;
        for (const Heard& heard : Events())
            if (heard.type == type) taken.push_back(heard);
        Events().clear();
        return taken;
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
};

void AccessibilityTest::initTestCase()
{
    // What a screen reader's bridge would get, the recorder gets here.
    QAccessible::installUpdateHandler(&Record);
    // The windows are built bare here; the program's assembly gives their
    // controls these roles.
    InstallAccessibleRoles();
    QVERIFY(SetPlatformAccessibilityActive(true));
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Events().clear();
    // Qt's warning for a control its accessible parent cannot place.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Fix my children")));
}

void AccessibilityTest::cleanup()
{
    form.reset();
    Events().clear();
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

void AccessibilityTest::mainWindowSaysWhatItShows_data()
{
    AddRows(MainWindowTable());
}

void AccessibilityTest::mainWindowSaysWhatItShows()
{
    CheckAccessible(*form);
}

void AccessibilityTest::mainWindowListsEveryControl()
{
    CheckEveryControlListed(*form, MainWindowTable());
}

void AccessibilityTest::boxesAreLabelledByTheirCaptions()
{
    const std::pair<const char*, const char*> pairs[] = {
        {"rows1", "Label10"}, {"cols1", "Label11"}, {"rows2", "Label12"}, {"cols2", "Label13"}};
    for (const auto& [box, caption] : pairs) {
        QAccessibleInterface* boxIface = QAccessible::queryAccessibleInterface(Control(box));
        QAccessibleInterface* captionIface = QAccessible::queryAccessibleInterface(Control(caption));
        bool labelled = false;
        for (const auto& [other, relation] : boxIface->relations(QAccessible::Label))
            labelled = labelled || other == captionIface;
        QVERIFY2(labelled, box);
    }
}

void AccessibilityTest::labelsAnnounceWhatTheyNowShow_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QStringList>("heard"); // control: its new name, in order
    const QString notEqual = QStringLiteral("These numbers are not equal, the matrices can not be multiplied");
    const QString impossible = QStringLiteral("Multiplication is impossible");
    QTest::newRow("outer dimension, verdict unchanged") << "rows1"
                                                        << "5" << QStringList{"r1: 5"};
    QTest::newRow("inner dimension, verdict changes")
        << "cols1"
        << "4" << QStringList{"c1: 4", "stat1: " + notEqual, "stat2: " + impossible};
    QTest::newRow("other inner dimension") << "rows2"
                                           << "7" << QStringList{"r2: 7", "stat1: " + notEqual, "stat2: " + impossible};
    QTest::newRow("same digit again: nothing changes") << "cols2"
                                                       << "3" << QStringList{};
}

void AccessibilityTest::labelsAnnounceWhatTheyNowShow()
{
    QFETCH(QString, box);
    QFETCH(QString, digit);
    QFETCH(QStringList, heard);
    Control(box.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    Events().clear();
    Type(digit); // the box's text is selected in full on entry: the digit replaces it
    QStringList labels;
    for (const Heard& event : Take(QAccessible::NameChanged))
        if (qobject_cast<QLabel*>(event.object))
            labels << event.object->objectName() + QStringLiteral(": ") + event.name;
    QCOMPARE(labels, heard);

    // Back to equal inner dimensions: the verdict is announced again.
    if (heard.size() > 1) {
        Key(Qt::Key_Home);
        Key(Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(reports->Take().size(), 1); // an empty box is not a number
        Type(QStringLiteral("3"));
        labels.clear();
        for (const Heard& event : Take(QAccessible::NameChanged))
            if (qobject_cast<QLabel*>(event.object)) labels << event.object->objectName();
        QCOMPARE(labels, QStringList({heard[0].section(u':', 0, 0), "stat1", "stat2"}));
        QCOMPARE(Text(QAccessible::queryAccessibleInterface(Control("stat1")), QAccessible::Name),
                 QStringLiteral("These numbers are equal, the matrices can be multiplied"));
    }
}

void AccessibilityTest::editorSaysItsMatrixAndCell()
{
    QLineEdit* editor = Control<MatrixGridView>("m1")->Editor();
    QCOMPARE(Focus(), static_cast<QWidget*>(editor));
    const QAccessible::Id first = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(editor));
    Key(Qt::Key_Down);
    Key(Qt::Key_Right); // the text is selected in full, so the caret cannot go right
    // On another cell the editor is another object to a screen reader, so
    // that it is presented afresh rather than taken for the old focus.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(editor);
    QVERIFY(QAccessible::uniqueId(iface) != first);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Matrix 1, row 2, column 2"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("2"));
    QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("2"));
    // Its line is its whole text, the caret at its end as it is on arrival.
    int start = -1, end = -1;
    QCOMPARE(iface->textInterface()->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral("2"));
    QCOMPARE(std::pair(start, end), std::pair(0, 1));
    // Its place in the tree is its cell's: no negative index.
    QAccessibleInterface* grid = iface->parent();
    QCOMPARE(grid->object(), static_cast<QObject*>(Control("m1")));
    QCOMPARE(grid->indexOfChild(iface), 4);
    QCOMPARE(grid->child(4), iface);
    QCOMPARE(iface->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(iface->tableCellInterface()->columnIndex(), 1);
    // Each move is heard as the editor's focus under the name of its new
    // cell, and nothing of the text it is entered with.
    std::vector<Heard> all = Events();
    QStringList focus;
    for (const Heard& event : all) {
        if (event.type == QAccessible::Focus && event.object == editor) focus << event.name;
        QVERIFY2(event.object != editor || event.type == QAccessible::Focus, qPrintable(QString::number(event.type)));
    }
    QCOMPARE(focus, QStringList({"Matrix 1, row 2, column 1", "Matrix 1, row 2, column 2"}));
    QCOMPARE(all.back().type, QAccessible::Focus);
    QCOMPARE(all.back().object, static_cast<QObject*>(editor));

    // Typing over the selection is heard as the typed text, not as the
    // selection's deletion; typing changes the value, not the name.
    Events().clear();
    Type(QStringLiteral("-8"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("-8"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Matrix 1, row 2, column 2"));
    QVERIFY(Take(QAccessible::TextRemoved).empty());

    // The other grid's editor, reached with Tab, says its own matrix.
    Key(Qt::Key_Tab, QStringLiteral("\t"));
    std::vector<Heard> focused = Take(QAccessible::Focus);
    QVERIFY(!focused.empty());
    QCOMPARE(focused.back().object, static_cast<QObject*>(Control<MatrixGridView>("m2")->Editor()));
    QCOMPARE(focused.back().name, QStringLiteral("Matrix 2, row 1, column 1"));
}

void AccessibilityTest::editorNameFollowsTheCellWhenTheGridShrinks()
{
    ClickCell(Control<MatrixGridView>("m2"), 2, 2);
    QLineEdit* editor = Control<MatrixGridView>("m2")->Editor();
    QCOMPARE(editor->accessibleName(), QStringLiteral("Matrix 2, row 3, column 3"));
    Control("rows2")->setFocus(Qt::TabFocusReason);
    Events().clear();
    Type(QStringLiteral("2"));
    QCOMPARE(editor->accessibleName(), QStringLiteral("Matrix 2, row 2, column 3"));
    QStringList names;
    for (const Heard& event : Take(QAccessible::NameChanged))
        if (event.object == editor) names << event.name;
    QCOMPARE(names, QStringList{"Matrix 2, row 2, column 3"});
}

void AccessibilityTest::editorEntersAndLeavesWithoutTextNoise_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("a cell with a number") << false;
    QTest::newRow("an empty cell") << true;
}

void AccessibilityTest::editorEntersAndLeavesWithoutTextNoise()
{
    // A screen reader takes a caret moving in a focused field for the focus
    // itself and then leaves the cell unpresented; a selection dropped on
    // the way out is read as "Text unselected". Neither is heard: entering
    // is the editor's focus alone, leaving is the next control's.
    QFETCH(bool, empty);
    QLineEdit* editor = Control<MatrixGridView>("m1")->Editor();
    QCOMPARE(Focus(), static_cast<QWidget*>(editor));
    if (empty) Key(Qt::Key_Delete); // Backspace is a character the grid drops
    QCOMPARE(editor->text().isEmpty(), empty);
    const auto editorEvents = [editor] {
        std::vector<QAccessible::Event> heard;
        for (const Heard& event : Events())
            if (event.object == editor) heard.push_back(event.type);
        Events().clear();
        return heard;
    };
    editorEvents();
    Key(Qt::Key_Tab, QStringLiteral("\t"));
    QVERIFY(Focus() != editor);
    QCOMPARE(editorEvents(), std::vector<QAccessible::Event>{});
    Key(Qt::Key_Backtab);
    QCOMPARE(Focus(), static_cast<QWidget*>(editor));
    QCOMPARE(editorEvents(), std::vector<QAccessible::Event>{QAccessible::Focus});
    QCOMPARE(editor->selectedText(), editor->text()); // typing still replaces the cell
}

void AccessibilityTest::pastedCellIsNotHeardAsEditing()
{
    // The focused cell rewritten by a paste: a screen reader would take the
    // old text's removal for a cut ("Cut selection to clipboard"). The
    // paste says what it did; the editor's text events say nothing.
    AddMatrixTransferFeature(*form);
    QLineEdit* editor = Control<MatrixGridView>("m1")->Editor();
    QCOMPARE(Focus(), static_cast<QWidget*>(editor));
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\n9\t10\n"));
    Events().clear();
    Key(Qt::Key_V, {}, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->text(), QStringLiteral("7"));
    QCOMPARE(editor->selectedText(), QStringLiteral("7")); // typing replaces it
    for (const Heard& event : Events()) QVERIFY2(event.object != editor, qPrintable(QString::number(event.type)));
}

void AccessibilityTest::cellsAndLogLinesReadAsText()
{
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    // A cell reads its text.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Control("m3"));
    QAccessibleTableInterface* result = grid->tableInterface();
    QVERIFY(result);
    QCOMPARE(result->rowCount(), 3);
    QCOMPARE(result->columnCount(), 3);
    QAccessibleInterface* cell = result->cellAt(1, 2);
    QVERIFY(cell);
    // Its value and its place, counted from 1 as the log's descriptions are.
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("10, row 2, column 3"));
    // The table lists its headers although they are hidden on screen; a
    // screen reader says a cell's row and column by them. (Read from the
    // table's children: Qt 6.4 leaks the header cells a cell hands out.)
    QStringList headers;
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* child = grid->child(i);
        if (child->role() == QAccessible::ColumnHeader || child->role() == QAccessible::RowHeader)
            headers << child->text(QAccessible::Name);
    }
    QCOMPARE(headers, QStringList({"Column 1", "Column 2", "Column 3", "Row 1", "Row 2", "Row 3"}));

    // The step log's lines reach assistive technology as the list's items.
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(Control("Memo1"));
    QAccessibleTableInterface* lines = log->tableInterface();
    QVERIFY(lines);
    QCOMPARE(lines->rowCount(), 81);
    QCOMPARE(lines->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Now at row 0, col 0"));
    // The log's scroll bar has a place on the way up to the window.
    for (QAccessibleInterface* iface =
             QAccessible::queryAccessibleInterface(Control<QAbstractScrollArea>("Memo1")->verticalScrollBar());
         iface->parent(); iface = iface->parent())
        QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
    // The separator is said in words; on screen it stays a row of stars.
    QCOMPARE(lines->cellAt(80, 0)->text(QAccessible::Name), QStringLiteral("Separator"));
    QCOMPARE(lines->cellAt(80, 0)->text(QAccessible::Description),
             QStringLiteral("row 3 of matrix 1 times column 3 of matrix 2, result row 3, column 3"));
}

void AccessibilityTest::editableGridListsItsCellsInPlace()
{
    // Matrix 1 as a table of its cells, row by row; the current one is the
    // editor. Every child knows its index, and no cell reads another's.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Control("m1"));
    QAccessibleTableInterface* cells = grid->tableInterface();
    QVERIFY(cells);
    QCOMPARE(grid->childCount(), 9);
    QCOMPARE(cells->cellAt(0, 0)->object(), static_cast<QObject*>(Control<MatrixGridView>("m1")->Editor()));
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("5, row 1, column 2"));
    QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("3, row 3, column 1"));
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* child = grid->child(i);
        QVERIFY(child);
        QCOMPARE(grid->indexOfChild(child), i);
        QCOMPARE(child->parent(), grid);
        QAccessibleTableCellInterface* place = child->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(std::pair(place->rowIndex(), place->columnIndex()), std::pair(i / 3, i % 3));
    }
    // A narrower grid has fewer cells; a cell left outside reads nothing.
    QAccessibleInterface* outside = cells->cellAt(2, 2);
    Control("cols1")->setFocus(Qt::TabFocusReason);
    Type(QStringLiteral("2"));
    QCOMPARE(grid->childCount(), 6);
    QVERIFY(!cells->cellAt(2, 2));
    QVERIFY(!outside->isValid());
}

void AccessibilityTest::verdictIsAnnouncedWhenItFlips()
{
    // What is announced, one entry for each time the notification shows.
    const auto announced = [] {
        QStringList said;
        for (const Heard& event : Take(QAccessible::ObjectShow))
            if (event.object->objectName() == QLatin1String("announcer")) said << event.name;
        return said;
    };
    Control("cols1")->setFocus(Qt::TabFocusReason);
    Events().clear();
    Type(QStringLiteral("4"));
    // The typed digit replaces the box's text: not heard as a deletion.
    for (const Heard& event : Events())
        QVERIFY(event.type != QAccessible::TextRemoved || event.object != Control<QComboBox>("cols1")->lineEdit());
    QCOMPARE(announced(),
             QStringList{"These numbers are not equal, the matrices can not be multiplied. "
                         "Multiplication is impossible. Do it! is unavailable."});
    // Another keystroke that leaves the verdict as it was says nothing.
    Type(QStringLiteral("5"));
    QCOMPARE(announced(), QStringList{});
    Type(QStringLiteral("3"));
    QCOMPARE(announced(),
             QStringList{"These numbers are equal, the matrices can be multiplied. The resulting "
                         "Matrix will have these dimensions: 3 by 3. Do it! is available."});
    // "Do it!" says what it made.
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    QCOMPARE(announced(), QStringList{"Result 3 by 3 ready, 81 lines in the log"});
}

// "Show the steps" sets all four boxes of the main window. A task whose
// inner size is not the main window's makes the verdict disagree between two
// of them; only the verdict it ends with is said.
void AccessibilityTest::showingTheStepsSaysTheFinalVerdictOnce()
{
    PracticeWindow practice(*form);
    practice.ShowInFront();
    QVERIFY(QTest::qWaitForWindowActive(&practice));
    practice.codeEntry->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(practice.codeEntry, QStringLiteral("24E8K2DD")); // 3 by 2 times 2 by 1
    QTest::keyClick(practice.codeEntry, Qt::Key_Return);
    QTRY_COMPARE(practice.Session().Code(), std::string("24E8K2DD"));
    QTest::mouseClick(practice.check, Qt::LeftButton);
    QVERIFY(practice.showSteps->isEnabled());
    Events().clear();
    QTest::mouseClick(practice.showSteps, Qt::LeftButton);
    QStringList said;
    for (const Heard& event : Take(QAccessible::ObjectShow))
        if (event.object == static_cast<QObject*>(form->announcer)) said << event.name;
    QCOMPARE(said,
             (QStringList{"These numbers are equal, the matrices can be multiplied. The resulting Matrix will "
                          "have these dimensions: 3 by 1. Do it! is available.",
                          "Result 3 by 1 ready, 21 lines in the log"}));
}

void AccessibilityTest::enteringTheLogReadsALine()
{
    QTest::mouseClick(Control("butGo"), Qt::LeftButton);
    // With no line current, the first; the line is told after the list.
    Control("Button3")->setFocus(Qt::TabFocusReason);
    Events().clear();
    Key(Qt::Key_Tab, QStringLiteral("\t"));
    // The last focus heard (QTRY_VERIFY asks more than once).
    std::vector<Heard> focus;
    const auto lineTold = [&](const QString& name) {
        for (const Heard& heard : Take(QAccessible::Focus)) focus.push_back(heard);
        return !focus.empty() && focus.back().object == Control("Memo1") && focus.back().name == name;
    };
    QTRY_VERIFY(lineTold(QStringLiteral("Now at row 0, col 0")));
    // Left and entered again: the current line.
    Key(Qt::Key_End);
    Key(Qt::Key_Tab, QStringLiteral("\t"));
    Events().clear();
    focus.clear();
    Key(Qt::Key_Backtab);
    QTRY_VERIFY(lineTold(QStringLiteral("Separator")));
}

void AccessibilityTest::aboutWindowSaysWhatItShows_data()
{
    AddRows(AboutWindowTable());
}

void AccessibilityTest::aboutWindowSaysWhatItShows()
{
    TForm2 about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    CheckAccessible(about);
    CheckEveryControlListed(about, AboutWindowTable());
}

void AccessibilityTest::errorReportReadsItsMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("shortened");
    QTest::addColumn<QString>("cell");
    QTest::newRow("whole") << QStringLiteral("'<b>x</b>' is not a valid integer value.") << false << QString();
    QTest::newRow("shortened") << "'" + QString(400, u'7') + "' is not a valid integer value." << true << QString();
    QTest::newRow("a cell's") << QStringLiteral("'-' is not a valid integer value.") << false
                              << QStringLiteral("Matrix 2, row 1, column 3");
    QTest::newRow("a cell's, shortened") << "'" + QString(400, u'-') + "' is not a valid integer value." << true
                                         << QStringLiteral("Matrix 1, row 9, column 9");
}

void AccessibilityTest::errorReportReadsItsMessage()
{
    QFETCH(QString, message);
    QFETCH(bool, shortened);
    QFETCH(QString, cell);
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const auto done = qScopeGuard([box] { box->button(QMessageBox::Ok)->click(); });
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(iface->role(), QAccessible::AlertMessage);
        // The cell a failure is about is heard with the caption, as the box
        // opens, and in the description.
        QCOMPARE(iface->text(QAccessible::Name), cell.isEmpty() ? QStringLiteral("caption") : "caption, " + cell);
        QStringList description;
        if (!cell.isEmpty()) description << cell;
        if (shortened) description << QStringLiteral("The message is shortened; Show Details gives the whole of it");
        QCOMPARE(iface->text(QAccessible::Description), description.join(QStringLiteral(". ")));
        // What the box shows, by the role assistive technology gives it.
        QStringList shown;
        QString details;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (child->role() == QAccessible::StaticText || child->role() == QAccessible::Graphic)
                shown << child->text(QAccessible::Name);
        }
        for (QTextEdit* edit : box->findChildren<QTextEdit*>()) {
            QAccessibleInterface* text = QAccessible::queryAccessibleInterface(edit);
            QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Whole message"));
            details = text->textInterface()->text(0, text->textInterface()->characterCount());
        }
        QCOMPARE(shown.value(0), QStringLiteral("Error"));
        QCOMPARE(shown.value(1), box->text());
        if (!shortened) QCOMPARE(shown.value(1), message);
        QCOMPARE(details, shortened ? message : QString());
        checked = true;
    });
    ShowErrorBox(QStringLiteral("caption"), message, cell);
    QVERIFY(checked);
}

void AccessibilityTest::everyWindowIsAWindowToAssistiveTechnology()
{
    // The whole program with every window it has open at once: the main
    // window, the practice window, About, and an error box over them.
    std::unique_ptr<TForm2> about;
    form.reset();
    OpenProgram(form, about);
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    QTest::mouseClick(Control("Button4"), Qt::LeftButton);
    QStringList windows;
    QTimer::singleShot(0, this, [&windows] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const auto done = qScopeGuard([box] {
            if (box) box->button(QMessageBox::Ok)->click();
        });
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(window)->role();
            windows << window->windowTitle() + QStringLiteral(": ")
                    + QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
        }
    });
    ShowErrorBox(QStringLiteral("caption"), QStringLiteral("message"));
    windows.sort();
    // Over AT-SPI: a frame, a dialog, an alert (a message box's dialog);
    // never a filler, which a screen reader does not take for a window.
    QCOMPARE(windows,
             (QStringList{QStringLiteral("About this program: Dialog"), QStringLiteral("Brevanta by Tolvey: Window"),
                          QStringLiteral("Practice: Window"), QStringLiteral("caption: AlertMessage")}));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
