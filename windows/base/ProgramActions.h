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

class TForm1;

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
    enum class Section { Matrix, Product, Practice, View };

    // `place` is where the user asked: m1, m2, m3, Memo1, Panel1 or the
    // main window itself. For a shortcut it is the control with the focus.
    using Run = std::function<void(QWidget* place)>;
    using Shows = std::function<bool(QWidget* place)>;

    explicit ProgramActions(TForm1& form);

    // Adds an action captioned `text` to `section`. Its shortcuts work
    // anywhere in the main window; the first is shown in the menu and is
    // part of the caption after a tab, which is what a screen reader reads
    // out for a menu entry. The menu shows it only where `shows` says so
    // (everywhere when empty). `run` is run as an event handler: a failure
    // it throws reaches the error report.
    QAction* Add(Section section, const QString& text, const QList<QKeySequence>& shortcuts, Run run,
                 Shows shows = {});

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

    TForm1& form_;
    std::vector<Entry> entries_;
    // The place whose menu is open; null while none is.
    QWidget* menuPlace_ = nullptr;
};

} // namespace brevanta
