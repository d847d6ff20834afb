#include "windows/history/HistoryActions.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/EditMenuEntries.h"
#include "windows/base/ProgramActions.h"
#include "windows/controls/DimensionCombo.h"
#include "workbench/history/History.h"
#include "workbench/history/SpokenHistory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <vector>

namespace brevanta {

namespace {

// Keeps the main window's history and binds it to the window.
class HistoryFeature : public QObject {
public:
    explicit HistoryFeature(TForm1& form);

    History& Steps() { return history_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Captions and enabled states after the history changed.
    void Follow();
    void Moved(const HistoryMove& move);
    // Ctrl+Z and the redo keys in an edit field of the window: the edit
    // field would take them for its own undo.
    bool TakeUndoKey(QObject* watched, const QKeyEvent& key);
    // An edit field's own menu, about to show: its Undo and Redo entries
    // become the program's.
    void TakeOverEditMenu(QMenu& menu);

    TForm1& form_;
    History history_;
    QAction* undo_;
    QAction* redo_;
    std::vector<ScopedConnection> connections_;
};

HistoryFeature::HistoryFeature(TForm1& form) : QObject(&form), form_(form), history_(form.State())
{
    using Section = ProgramActions::Section;
    ProgramActions& actions = form.Actions();
    undo_ = actions.Add(Section::History, Text(UndoCaption(std::nullopt)),
                        StandardShortcuts(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
                        [this](QWidget*) { history_.Undo(); });
    undo_->setObjectName(QStringLiteral("undo"));
    redo_ = actions.Add(
        Section::History, Text(RedoCaption(std::nullopt)),
        StandardShortcuts(QKeySequence::Redo,
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}),
        [this](QWidget*) { history_.Redo(); });
    redo_->setObjectName(QStringLiteral("redo"));
    connections_.push_back(history_.Changed.ConnectScoped([this] { Follow(); }));
    connections_.push_back(history_.Moved.ConnectScoped([this](const HistoryMove& move) { Moved(move); }));
    Follow();
    // Ahead of the edit fields' own handling of these keys and menus, and of
    // the program's menus: the filter installed last sees events first.
    qApp->installEventFilter(this);
}

void HistoryFeature::Follow()
{
    // The caption carries its shortcut after a tab, as every entry of the
    // program's menu does, so that a screen reader says both.
    const auto caption = [](QAction* action, const std::string& text) {
        action->setText(Text(text) + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText));
    };
    caption(undo_, UndoCaption(history_.UndoStep()));
    caption(redo_, RedoCaption(history_.RedoStep()));
    undo_->setEnabled(history_.UndoStep().has_value());
    redo_->setEnabled(history_.RedoStep().has_value());
}

void HistoryFeature::Moved(const HistoryMove& move)
{
    // A box whose text did not convert takes it back without its handler
    // having run to the end, so its edit field is told here.
    for (DimensionCombo* box : {form_.rows1, form_.cols1, form_.rows2, form_.cols2}) box->ShowBoxText();
    // One sentence with the verdict in it: said apart, the second would cut
    // the first short.
    form_.announcer->Say(Text(HistoryMoveWords(move, form_.State())));
}

bool HistoryFeature::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return TakeUndoKey(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::Polish:
        if (auto* menu = qobject_cast<QMenu*>(watched)) TakeOverEditMenu(*menu);
        return false;
    default:
        return false;
    }
}

bool HistoryFeature::TakeUndoKey(QObject* watched, const QKeyEvent& key)
{
    // An editable combo box takes the keys of its edit field itself.
    auto* field = qobject_cast<QLineEdit*>(watched);
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!(field || (box && box->isEditable()))) return false;
    if (static_cast<QWidget*>(watched)->window() != &form_) return false;
    const QKeySequence pressed(key.keyCombination().key() | (key.modifiers() & ~Qt::KeypadModifier));
    for (QAction* action : {undo_, redo_}) {
        if (!action->shortcuts().contains(pressed)) continue;
        // With nothing to take the key does nothing at all.
        if (action->isEnabled()) action->trigger();
        return true;
    }
    return false;
}

void HistoryFeature::TakeOverEditMenu(QMenu& menu)
{
    auto* field = qobject_cast<QLineEdit*>(menu.parentWidget());
    if (!field || field->window() != &form_) return;
    for (QAction* entry : menu.actions()) {
        QAction* ours = DetachEditMenuEntry(*entry, *field, EditMenuEntry::Undo) ? undo_
            : DetachEditMenuEntry(*entry, *field, EditMenuEntry::Redo)           ? redo_
                                                                                 : nullptr;
        if (!ours) continue;
        // In its place; out of the program's entries below, if the menu
        // lists them too.
        menu.insertAction(entry, ours);
        entry->setVisible(false);
    }
}

} // namespace

History& AddHistoryFeature(TForm1& form1)
{
    return (new HistoryFeature(form1))->Steps();
}

} // namespace brevanta
