#pragma once

#include "web/binding/PageSession.h"
#include "workbench/history/History.h"

#include <string>

namespace brevanta::web {

// Undo and Redo of the page: the workbench's one history, as the desktop's
// main window keeps it, over the page's session. Every change the page
// makes inside a user's step (typing in a cell, a box, Copy to Matrix 1
// and 2, Paste matrix, Open, Show the steps) is a step of it, named as on
// the desktop.
class HistorySession {
public:
    explicit HistorySession(PageSession& page);
    HistorySession(const HistorySession&) = delete;
    HistorySession& operator=(const HistorySession&) = delete;

    // Take back the last step, do the step last undone again. With none to
    // take, nothing happens and nothing is said. The outcome says what was
    // undone or redone in one sentence, with the verdict when it flipped
    // ("Undid Paste matrix"), and nothing else: the verdict said apart too
    // would be heard twice.
    Outcome Undo();
    Outcome Redo();

    // The menu's captions, naming the step ("Undo Paste matrix"; "Undo"
    // with none), and whether there is a step to take.
    std::string UndoCaption() const;
    std::string RedoCaption() const;
    bool CanUndo() const { return history_.UndoStep().has_value(); }
    bool CanRedo() const { return history_.RedoStep().has_value(); }

    History& Steps() { return history_; }

private:
    Outcome Move(bool undo);

    PageSession& page_;
    History history_;
};

} // namespace brevanta::web
