#include "workbench/history/History.h"

#include "workbench/Workbench.h"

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
    if (undo_.empty()) return std::nullopt;
    return undo_.back().name;
}

std::optional<UserStepName> History::RedoStep() const
{
    if (redo_.empty()) return std::nullopt;
    return redo_.back().name;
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
    if (IsTyping(name) && !sealed_ && !undo_.empty() && undo_.back().name == name) {
        Step& last = undo_.back();
        const ChangedCell cell = OnlyChangedCell(before, after);
        // Only from where that step left the workbench: a change made
        // meanwhile outside any step must not vanish into it.
        if (cell.matrix != 0 && last.after == before && cell == OnlyChangedCell(last.before, last.after)) {
            last.after = std::move(after);
            // Typed back to what the cell held: the step changed nothing.
            if (last.after == last.before) {
                undo_.pop_back();
                sealed_ = true;
            }
            Changed.Emit();
            return;
        }
    }

    undo_.push_back({name, std::move(before), std::move(after)});
    if (undo_.size() > kMaxSteps) undo_.pop_front();
    redo_.clear();
    // Typing goes on in the same step only if it changed one cell.
    sealed_ = !IsTyping(name) || OnlyChangedCell(undo_.back().before, undo_.back().after).matrix == 0;
    Changed.Emit();
}

bool History::Undo()
{
    return Move(undo_, redo_, true);
}

bool History::Redo()
{
    return Move(redo_, undo_, false);
}

bool History::Move(std::deque<Step>& from, std::deque<Step>& to, bool undo)
{
    if (from.empty() || restoring_ || wb_.Steps.Open()) return false;
    const Step& step = from.back();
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
    const HistoryMove move{step.name, undo, wb_.butGo.Enabled() != couldMultiply};
    to.push_back(std::move(from.back()));
    from.pop_back();
    sealed_ = true;
    Changed.Emit();
    Moved.Emit(move);
    return true;
}

} // namespace brevanta
