#include "windows/base/ProgramActions.h"

#include "windows/base/FailureReport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace brevanta {

namespace {

// A menu opened from the keyboard starts on its first entry, as menus do
// elsewhere on the desktop: a screen reader hears the menu open with that
// entry, where a menu with no entry current would be silent until an arrow
// key is pressed. Done once the menu shows, which is when it tells
// assistive technology which entry is current.
void StartOnFirstEntry(QMenu& menu)
{
    QTimer::singleShot(0, &menu, [&menu] {
        if (!menu.isVisible() || menu.activeAction()) return;
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                menu.setActiveAction(action);
                return;
            }
    });
}

} // namespace

QList<QKeySequence> StandardShortcuts(QKeySequence::StandardKey key, const QList<QKeySequence>& kept)
{
    QList<QKeySequence> shortcuts = QKeySequence::keyBindings(key);
    for (const QKeySequence& keys : kept)
        if (!shortcuts.contains(keys)) shortcuts.append(keys);
    return shortcuts;
}

ProgramActions::ProgramActions(QWidget& window, std::vector<QWidget*> places, std::vector<QWidget*> editorPlaces)
    : QObject(&window), window_(window), places_(std::move(places)), editorPlaces_(std::move(editorPlaces))
{
    // Context menu events are seen before any control of the window acts on
    // them, so that the cell editors' own menu can be extended and the
    // controls without a menu of their own hand theirs to the window.
    qApp->installEventFilter(this);

    // The keys that ask for a context menu where the focus is. A cell editor
    // or a box answers with its edit menu, every other place with the
    // program's menu.
    auto* menuKeys = new QAction(this);
    menuKeys->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    menuKeys->setShortcutContext(Qt::WindowShortcut);
    connect(menuKeys, &QAction::triggered, this, [this] { PopupAtFocus(); });
    window_.addAction(menuKeys);
}

QAction* ProgramActions::Add(Section section, const QString& text, const QList<QKeySequence>& shortcuts, Run run,
                             Shows shows)
{
    // The first shortcut goes into the caption after a tab, as the standard
    // edit menu's entries carry theirs: a screen reader reads a menu entry by
    // its caption alone and so says the shortcut with the name. A menu draws
    // the text after the tab in its shortcut column and adds the action's own
    // shortcut only to a caption without one, so it is shown once.
    QString caption = text;
    if (!shortcuts.isEmpty() && !caption.contains(QLatin1Char('\t')))
        caption += QLatin1Char('\t') + shortcuts.front().toString(QKeySequence::NativeText);
    auto* action = new QAction(caption, this);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    window_.addAction(action);
    // The action holds its own copy of what it runs: a run may open dialogs
    // with event loops of their own, during which entries may be added.
    connect(action, &QAction::triggered, this, [this, run] { Trigger(run); });
    entries_.push_back({section, action, std::move(run), std::move(shows)});
    return action;
}

void ProgramActions::Trigger(const Run& run)
{
    QWidget* place = menuPlace_ ? menuPlace_ : PlaceOf(QApplication::focusWidget());
    RunHandler([&] { run(place); });
}

QWidget* ProgramActions::PlaceOf(QWidget* widget) const
{
    for (QWidget* w = widget; w && w != &window_; w = w->parentWidget())
        for (QWidget* place : places_)
            if (w == place) return place;
    return &window_;
}

bool ProgramActions::ShowsAt(const Entry& entry, QWidget* place)
{
    return !entry.shows || entry.shows(place);
}

bool ProgramActions::ShowsAnyAt(QWidget* place) const
{
    for (const Entry& entry : entries_)
        if (ShowsAt(entry, place)) return true;
    return false;
}

bool ProgramActions::AppendTo(QMenu& menu, QWidget* place)
{
    bool any = false;
    for (Section section :
         {Section::Matrix, Section::Product, Section::Practice, Section::View, Section::History, Section::File}) {
        bool sectionStarted = false;
        for (const Entry& entry : entries_) {
            if (entry.section != section || !ShowsAt(entry, place)) continue;
            if (!sectionStarted && !menu.isEmpty()) menu.addSeparator();
            sectionStarted = true;
            menu.addAction(entry.action);
            any = true;
        }
    }
    return any;
}

void ProgramActions::Popup(QWidget* place, QPoint globalPos, bool byKeyboard)
{
    QMenu menu(&window_);
    menu.setObjectName(QStringLiteral("programMenu"));
    if (!AppendTo(menu, place)) return;
    if (byKeyboard) StartOnFirstEntry(menu);
    menuPlace_ = place;
    menu.exec(globalPos);
    menuPlace_ = nullptr;
}

void ProgramActions::PopupAtFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window_) return;
    if (auto* box = qobject_cast<QComboBox*>(focus)) focus = box->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        // The editor's own menu, over its text, as the platform would open it.
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        return;
    }
    QWidget* place = PlaceOf(focus);
    QPoint at = place->rect().center();
    QWidget* origin = place;
    if (auto* view = qobject_cast<QAbstractItemView*>(place); view && view->currentIndex().isValid()) {
        origin = view->viewport();
        at = view->visualRect(view->currentIndex()).center();
    }
    Popup(place, origin->mapToGlobal(at), true);
}

bool ProgramActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &window_) return false;
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);

    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QWidget* place = PlaceOf(edit);
        // The boxes keep their own edit menu as it is.
        if (std::find(editorPlaces_.begin(), editorPlaces_.end(), place) == editorPlaces_.end()) return false;
        // A cell editor: its standard edit menu, then the program's actions.
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        menu->setObjectName(QStringLiteral("editorMenu"));
        AppendTo(*menu, place);
        if (menuEvent->reason() == QContextMenuEvent::Keyboard) StartOnFirstEntry(*menu);
        menuPlace_ = place;
        menu->exec(menuEvent->globalPos());
        menuPlace_ = nullptr;
        return true;
    }
    if (qobject_cast<QComboBox*>(widget)) return false;

    // Elsewhere the program's menu, where it has something to offer; without
    // it the event goes on as it always did.
    QWidget* place = PlaceOf(widget);
    if (!ShowsAnyAt(place)) return false;
    Popup(place, menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
    return true;
}

} // namespace brevanta
