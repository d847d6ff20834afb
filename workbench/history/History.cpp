#include "workbench/history/History.h"

#include "workbench/Workbench.h"

#include <cstddef>
#include <utility>

namespace brevanta {

namespace {

bool IsTyping(UserStepName name)
{
    return name == UserStepName::TypingInMatrix1 || name == UserStepName::TypingInMatrix2;
}

} // namespace

History::History(Workbench& wb) : wb_(wb)
{
    connections_.push_back(wb_.Steps.Began.ConnectScoped([this](UserStepName) { StepBegan(); }));
    connections_.push_back(wb_.Steps.Ended.ConnectScoped([this](UserStepName name) { StepEnded(name); }));
    // Moving to another cell ends the typing in the last one: typing there
    // again later is a step of its own.
    for (MatrixGrid* grid : {&wb_.m1, &wb_.m2})
        connections_.push_back(grid->CurrentChanged.ConnectScoped([this] { sealed_ = true; }));
}

std::optional<UserStepName> History::UndoStep() const
{
    if (done_ == 0) return std::nullopt;
    return steps_[done_ - 1].name;
}

std::optional<UserStepName> History::RedoStep() const
{
    if (done_ == steps_.size()) return std::nullopt;
    return steps_[done_].name;
}

void History::StepBegan()
{
    if (restoring_) return;
    before_ = TakeSnapshot(wb_);
}

void History::StepEnded(UserStepName name)
{
    if (restoring_ || !before_) return;
    Snapshot before = *std::exchange(before_, std::nullopt);
    Snapshot after = TakeSnapshot(wb_);
    if (after == before) return;

    // More typing in the cell the last step typed in, and in nothing else.
    // Typing is sealed by an undo or a redo, so the last step done is the
    // last step made.
    if (IsTyping(name) && !sealed_ && done_ > 0 && done_ == steps_.size() && steps_.back().name == name) {
        Step& last = steps_.back();
        const ChangedCell cell = OnlyChangedCell(before, after);
        // Only from where that step left the workbench: a change made
        // meanwhile outside any step must not vanish into it.
        if (cell.matrix != 0 && last.after == before && cell == OnlyChangedCell(last.before, last.after)) {
            last.after = std::move(after);
            // Typed back to what the cell held: the step changed nothing.
            if (last.after == last.before) {
                steps_.pop_back();
                --done_;
                sealed_ = true;
            }
            Changed.Emit();
            return;
        }
    }

    // A new step forgets the steps that were undone.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    steps_.push_back({name, std::move(before), std::move(after)});
    ++done_;
    if (steps_.size() > kMaxSteps) {
        steps_.pop_front();
        --done_;
    }
    // Typing goes on in the same step only if it changed one cell.
    sealed_ = !IsTyping(name) || OnlyChangedCell(steps_.back().before, steps_.back().after).matrix == 0;
    Changed.Emit();
}

bool History::Undo()
{
    if (done_ == 0 || !Restore(steps_[done_ - 1], true)) return false;
    --done_;
    return AfterMove(steps_[done_], true);
}

bool History::Redo()
{
    if (done_ == steps_.size() || !Restore(steps_[done_], false)) return false;
    ++done_;
    return AfterMove(steps_[done_ - 1], false);
}

bool History::Restore(const Step& step, bool undo)
{
    if (restoring_ || wb_.Steps.Open()) return false;
    const bool couldMultiply = wb_.butGo.Enabled();
    restoring_ = true;
    try {
        RestoreSnapshot(wb_, undo ? step.before : step.after);
    } catch (...) {
        // The step stays where it was, so that it can be tried again.
        restoring_ = false;
        throw;
    }
    restoring_ = false;
    verdictFlipped_ = wb_.butGo.Enabled() != couldMultiply;
    return true;
}

bool History::AfterMove(const Step& step, bool undone)
{
    sealed_ = true;
    // Copied before the listeners run: one of them may make a new step.
    HistoryMove move{step.name, undone, verdictFlipped_};
    if (step.before.document != step.after.document) move.opened = step.after.document;
    Changed.Emit();
    Moved.Emit(move);
    return true;
}

} // namespace brevanta
