#pragma once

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
    bool Move(std::deque<Step>& from, std::deque<Step>& to, bool undo);

    Workbench& wb_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    // The workbench as the step under way found it.
    std::optional<Snapshot> before_;
    // Whether the last step is closed to more typing.
    bool sealed_ = true;
    bool restoring_ = false;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
