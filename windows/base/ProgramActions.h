#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace brevanta {

// The platform's keys for a standard action (Undo, Print, Zoom in ...), as
// the desktop names and binds them, followed by those of `kept` the
// platform lacks: keys the program has always taken for the action keep
// working on every desktop.
QList<QKeySequence> StandardShortcuts(QKeySequence::StandardKey key, const QList<QKeySequence>& kept = {});

// The program's own actions, beyond the controls of the main window: they
// are reached through the window's context menu (right click, the Menu key or
// Shift+F10 on the result grid, the log, the panel and the window's
// background), after the standard edit menu of the input grids' cell
// editors, and through their shortcuts. Every feature adds its actions here;
// with none added, no menu opens and the window is as it always was.
class ProgramActions : public QObject {
    Q_OBJECT
public:
    // The menu's sections in the order they are shown, separated by lines.
    enum class Section { Matrix, Product, Practice, View, History, File };

    // `place` is where the user asked: one of the window's places, or the
    // window itself. For a shortcut it is the place of the control with the
    // focus.
    using Run = std::function<void(QWidget* place)>;
    using Shows = std::function<bool(QWidget* place)>;

    // The actions of `window`, asked for in its `places` (its grids, log and
    // panel) or anywhere else in it. In the `editorPlaces` among them (the
    // grids whose cells are edited) a cell editor's own edit menu comes
    // first, then the actions.
    ProgramActions(QWidget& window, std::vector<QWidget*> places, std::vector<QWidget*> editorPlaces);

    // Adds an action captioned `text` to `section`. Its shortcuts work
    // anywhere in the main window; the first is shown in the menu and is
    // part of the caption after a tab, which is what a screen reader reads
    // out for a menu entry. The menu shows it only where `shows` says so
    // (everywhere when empty). `run` is run as an event handler: a failure
    // it throws reaches the error report.
    QAction* Add(Section section, const QString& text, const QList<QKeySequence>& shortcuts, Run run, Shows shows = {});

    // The place a control belongs to: the grid of a cell editor, the grid or
    // the log of a viewport, the panel of its labels; the window otherwise.
    QWidget* PlaceOf(QWidget* widget) const;
    // Appends to `menu` the actions that show at `place`, in their sections.
    // Returns whether it appended any.
    bool AppendTo(QMenu& menu, QWidget* place);
    // Opens the context menu of `place` at `globalPos`, if any action shows
    // there; opened by the keyboard, on its first entry.
    void Popup(QWidget* place, QPoint globalPos, bool byKeyboard = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Section section;
        QAction* action;
        Run run;
        Shows shows;
    };
    void Trigger(const Run& run);
    static bool ShowsAt(const Entry& entry, QWidget* place);
    bool ShowsAnyAt(QWidget* place) const;
    // Opens the menu that the keyboard asks for, where the focus is.
    void PopupAtFocus();

    QWidget& window_;
    std::vector<QWidget*> places_;
    std::vector<QWidget*> editorPlaces_;
    std::vector<Entry> entries_;
    // The place whose menu is open; null while none is.
    QWidget* menuPlace_ = nullptr;
};

} // namespace brevanta
