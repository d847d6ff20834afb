// The main window's context menu and the shortcuts of the program's own
// actions, opened the ways a person opens them: a right click (the platform's
// context menu event), Shift+F10 or the Menu key.
#include "windows/base/ProgramActions.h"
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <functional>
#include <memory>

using namespace brevanta;

namespace {

// Runs `inspect` on the popup menu once it is open, then closes it with
// Escape, or goes down to the entry with the caption `choose` and presses
// Enter there.
void WhenMenuOpens(std::function<void(QMenu*)> inspect, const QString& choose = {})
{
    QTimer::singleShot(0, [inspect = std::move(inspect), choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return; // the caller's checks report the missing menu
        inspect(menu);
        if (choose.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (int i = 0; i < menu->actions().size(); ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            const QAction* active = menu->activeAction();
            if (active && active->text().startsWith(choose)) break;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The captions of a menu's entries, "-" for a separator.
QStringList Entries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text().split(QLatin1Char('\t')).first());
    return entries;
}

// A menu that tells the text it draws for an entry: the caption, then after
// a tab what its shortcut column shows.
class DrawnMenu : public QMenu {
public:
    QString Drawn(const QAction* action) const
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.text;
    }
};

void RightClick(QWidget* widget, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

} // namespace

class ProgramActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutActionsNoMenuOpens();
    void menuShowsTheActionsOfThePlaceInSections();
    void captionCarriesTheShortcutShownOnce();
    void keyboardOpensTheMenuWhereTheFocusIs();
    void keyboardMenuStartsOnItsFirstEntry();
    void cellEditorsKeepTheirEditMenuWithTheActionsAfter();
    void boxesKeepTheirOwnMenu();
    void shortcutRunsForTheFocusedGridAndTypesNothing();
    void failureReachesTheErrorReport();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    void AddTestActions()
    {
        ProgramActions& actions = form->Actions();
        actions.Add(ProgramActions::Section::View, QStringLiteral("Everywhere"), {},
                    [this](QWidget* place) { ran << QStringLiteral("Everywhere@") + place->objectName(); });
        actions.Add(
            ProgramActions::Section::Matrix, QStringLiteral("Grids only"),
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
            [this](QWidget* place) { ran << QStringLiteral("Grids only@") + place->objectName(); },
            [](QWidget* place) { return qobject_cast<MatrixGridView*>(place) != nullptr; });
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    QStringList ran;
};

void ProgramActionsTest::init()
{
    ran.clear();
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void ProgramActionsTest::cleanup()
{
    form.reset();
    reports.reset();
}

void ProgramActionsTest::withoutActionsNoMenuOpens()
{
    bool opened = false;
    WhenMenuOpens([&](QMenu*) { opened = true; });
    RightClick(Control<MatrixGridView>("m3")->viewport(), {10, 10});
    RightClick(form.get(), {300, 420});
    Control("Memo1")->setFocus();
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QVERIFY(!QApplication::activePopupWidget());
}

void ProgramActionsTest::menuShowsTheActionsOfThePlaceInSections()
{
    AddTestActions();
    QStringList entries;
    WhenMenuOpens([&](QMenu* menu) { entries = Entries(menu); }, QStringLiteral("Grids only"));
    RightClick(Control<MatrixGridView>("m3")->viewport(), {10, 10});
    QCOMPARE(entries, (QStringList{QStringLiteral("Grids only"), QStringLiteral("-"), QStringLiteral("Everywhere")}));
    QCOMPARE(ran, QStringList{QStringLiteral("Grids only@m3")});

    // The log, the panel's labels and the window's background: only what
    // shows everywhere; the panel's labels belong to the panel.
    const struct {
        QWidget* widget;
        QString place;
    } places[] = {{Control<StepLogView>("Memo1")->viewport(), QStringLiteral("Memo1")},
                  {Control("r1"), QStringLiteral("Panel1")},
                  {Control("Label3"), QStringLiteral("Form1")}};
    for (const auto& [widget, place] : places) {
        ran.clear();
        WhenMenuOpens([&](QMenu* menu) { entries = Entries(menu); }, QStringLiteral("Everywhere"));
        RightClick(widget, {2, 2});
        QCOMPARE(entries, QStringList{QStringLiteral("Everywhere")});
        QCOMPARE(ran, QStringList{QStringLiteral("Everywhere@") + place});
    }
}

void ProgramActionsTest::captionCarriesTheShortcutShownOnce()
{
    // A screen reader reads an entry by its caption and accessible name: the
    // shortcut must be in them, and the menu must still draw it once.
    ProgramActions& actions = form->Actions();
    const auto none = [](QWidget*) {};
    const struct {
        QString text;
        QList<QKeySequence> shortcuts;
        QString caption;
    } cases[] = {
        {QStringLiteral("Grids only"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
         QStringLiteral("Grids only\tCtrl+Shift+G")},
        {QStringLiteral("Two keys"),
         {QKeySequence(Qt::CTRL | Qt::Key_J), QKeySequence(Qt::Key_F7)},
         QStringLiteral("Two keys\tCtrl+J")},
        {QStringLiteral("No key"), {}, QStringLiteral("No key")},
        {QStringLiteral("Own column\tF8"), {QKeySequence(Qt::Key_F8)}, QStringLiteral("Own column\tF8")},
    };
    for (const auto& c : cases) {
        QAction* action = actions.Add(ProgramActions::Section::View, c.text, c.shortcuts, none);
        QCOMPARE(action->text(), c.caption);
        QCOMPARE(action->shortcuts(), c.shortcuts);
        DrawnMenu menu;
        QVERIFY(actions.AppendTo(menu, form.get()));
        QCOMPARE(menu.Drawn(action), c.caption);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&menu);
        QVERIFY(item);
        QStringList names;
        for (int i = 0; i < item->childCount(); ++i) names << item->child(i)->text(QAccessible::Name);
        QVERIFY2(names.contains(c.caption), qPrintable(names.join(QLatin1Char('|'))));
    }
}

void ProgramActionsTest::keyboardOpensTheMenuWhereTheFocusIs()
{
    AddTestActions();
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        ran.clear();
        // A closed popup gives the activation back to the window through the
        // window system, which the offscreen platform does not do by itself.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Control("m3")->setFocus();
        WhenMenuOpens([](QMenu*) {}, QStringLiteral("Everywhere"));
        Key(key, {}, key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(ran, QStringList{QStringLiteral("Everywhere@m3")});
        QCOMPARE(form->focusWidget(), Control("m3")); // the window keeps its focus where it was
    }
}

void ProgramActionsTest::keyboardMenuStartsOnItsFirstEntry()
{
    // Opened from the keyboard, a menu is on its first entry at once, so a
    // screen reader hears it open; a right click leaves the pointer to choose.
    AddTestActions();
    const struct {
        const char* control;
        bool keyboard;
        QString active; // the current entry's caption once the menu shows
    } cases[] = {
        {"m3", true, QStringLiteral("Grids only\tCtrl+Shift+G")},
        {"m3", false, QString()},
        {"Memo1", true, QStringLiteral("Everywhere")},
    };
    for (const auto& c : cases) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* view = Control<QAbstractItemView>(c.control);
        view->setFocus();
        QString active = QStringLiteral("(no menu)");
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            // The menu picks its entry once it is running, after this call:
            // read it behind whatever the menu queued when it opened, and
            // where an entry is due, wait for it.
            QTimer::singleShot(0, menu, [&, menu] {
                if (!c.active.isEmpty()) (void)QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; });
                active = menu->activeAction() ? menu->activeAction()->text() : QString();
                QTest::keyClick(menu, Qt::Key_Escape);
            });
        });
        if (c.keyboard) Key(Qt::Key_F10, {}, Qt::ShiftModifier);
        else RightClick(view->viewport(), {10, 10});
        QCOMPARE(active, c.active);
    }
    // The cell editors' edit menu too, on an entry that can be chosen.
    Control<MatrixGridView>("m2")->Editor()->setFocus();
    bool opened = false;
    bool onAChoosableEntry = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        opened = true;
        (void)QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }); // checked below
        // The edit menu's own entries go with it: look at the entry while it is open.
        const QAction* active = menu->activeAction();
        onAChoosableEntry = active && active->isEnabled() && !active->isSeparator();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    QVERIFY(opened);
    QVERIFY(onAChoosableEntry);
    QVERIFY(ran.isEmpty());
}

void ProgramActionsTest::cellEditorsKeepTheirEditMenuWithTheActionsAfter()
{
    AddTestActions();
    QLineEdit* editor = Control<MatrixGridView>("m2")->Editor();
    editor->setFocus();
    QStringList entries;
    QStringList standard;
    {
        std::unique_ptr<QMenu> plain(editor->createStandardContextMenu());
        standard = Entries(plain.get());
    }
    WhenMenuOpens([&](QMenu* menu) { entries = Entries(menu); }, QStringLiteral("Grids only"));
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    const QStringList expected = standard
        + QStringList{QStringLiteral("-"), QStringLiteral("Grids only"), QStringLiteral("-"),
                      QStringLiteral("Everywhere")};
    QCOMPARE(entries, expected);
    QVERIFY(standard.contains(QStringLiteral("&Paste")) || standard.join(QString()).contains(QStringLiteral("Paste")));
    QCOMPARE(ran, QStringList{QStringLiteral("Grids only@m2")});
    QCOMPARE(editor->text(), QStringLiteral("5")); // the cell is as it was
}

void ProgramActionsTest::boxesKeepTheirOwnMenu()
{
    AddTestActions();
    auto* box = Control<QComboBox>("cols1");
    QStringList entries;
    WhenMenuOpens([&](QMenu* menu) { entries = Entries(menu); });
    RightClick(box->lineEdit(), {5, 5});
    // The box's own menu pops up without waiting for a choice.
    QTRY_VERIFY(!entries.isEmpty());
    std::unique_ptr<QMenu> plain(box->lineEdit()->createStandardContextMenu());
    QCOMPARE(entries, Entries(plain.get()));
    QVERIFY(ran.isEmpty());
}

void ProgramActionsTest::shortcutRunsForTheFocusedGridAndTypesNothing()
{
    AddTestActions();
    QLineEdit* editor = Control<MatrixGridView>("m1")->Editor();
    editor->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ran, QStringList{QStringLiteral("Grids only@m1")});
    QCOMPARE(editor->text(), QStringLiteral("2"));
    QCOMPARE(form->State().m1.Cell(0, 0), std::string("2"));
}

void ProgramActionsTest::failureReachesTheErrorReport()
{
    form->Actions().Add(ProgramActions::Section::Matrix, QStringLiteral("Fails"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
                        [](QWidget*) { throw std::runtime_error("That went wrong"); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(reports->Take(), QStringList{QStringLiteral("That went wrong.")});
}

QTEST_MAIN(ProgramActionsTest)
#include "ProgramActionsTest.moc"
