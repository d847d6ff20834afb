#pragma once

#include "workbench/Documents.h"
#include "workbench/Listeners.h"
#include "workbench/UserSteps.h"
#include "workbench/history/Snapshot.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace brevanta {

class Workbench;

// An undo or a redo that has been done.
struct HistoryMove {
    UserStepName step;
    bool undone; // false: redone
    // The verdict on the dimensions flipped on the way: whoever says what
    // was undone says the new verdict with it.
    bool verdictFlipped;
    // The document the step put on show, when it put another one on show
    // (an Open): whoever says what was undone can name its file.
    std::optional<Documents::Number> opened = std::nullopt;
};

// The user's steps on the workbench, to take back and do again: every change
// of the factor matrices and the boxes made inside a UserStep. Each step
// keeps the workbench as it was before and after it:
// - a step that changed nothing is not kept;
// - typing on in the same cell adds to the step that typing began, until
//   the current cell of a matrix moves or another step comes between;
// - a new step forgets the steps that were undone;
// - Undo puts back the state before the last step, Redo the state after the
//   step last undone, through the boxes' handlers as the user's own changes
//   go (RestoreSnapshot).
// The result and the log are not part of it: "Do it!" alone changes them.
//
// A class of the core rather than Qt's QUndoStack: the rules (what a step
// keeps, when typing merges, what counts as no change) are rules of the
// workbench, tested without a window like every other; a snapshot of two
// 9 x 9 matrices and four boxes is small enough to keep whole for each step,
// where QUndoStack would want a command class per kind of change that knows
// how to undo itself; and a step's changes already go through the core's
// handlers, which the window only follows.
class History {
public:
    // The oldest steps are forgotten beyond this many.
    static constexpr std::size_t kMaxSteps = 1000;

    explicit History(Workbench& wb);
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // The step Undo would take back, Redo would do again; none when empty.
    std::optional<UserStepName> UndoStep() const;
    std::optional<UserStepName> RedoStep() const;

    // Each does nothing and returns false when there is no step to take, or
    // while a user's step is under way.
    bool Undo();
    bool Redo();

    // What Undo and Redo would do has changed.
    Listeners<> Changed;
    // An undo or a redo is done.
    Listeners<const HistoryMove&> Moved;

private:
    struct Step {
        UserStepName name;
        Snapshot before;
        Snapshot after;
    };

    void StepBegan();
    void StepEnded(UserStepName name);
    // Puts back the state before (undo) or after the step.
    bool Restore(const Step& step, bool undo);
    // Tells of an undo or a redo done.
    bool AfterMove(const Step& step, bool undone);

    Workbench& wb_;
    // The steps in the order they were made: the first done_ of them are
    // done, the rest undone, the last undone first. Undo and Redo only move
    // done_, so that no snapshot is copied or moved on the way.
    std::deque<Step> steps_;
    std::size_t done_ = 0;
    // The workbench as the step under way found it.
    std::optional<Snapshot> before_;
    // Whether the last step is closed to more typing.
    bool sealed_ = true;
    bool restoring_ = false;
    // Whether the last restore flipped the verdict.
    bool verdictFlipped_ = false;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
