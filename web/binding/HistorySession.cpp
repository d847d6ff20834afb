/*
 * Undo and Redo over the page's state share Move, which listens to History's Moved only for the
 * length of one call to catch a single sentence about the step.
 */
#include "web/binding/HistorySession.h"

#include "workbench/history/SpokenHistory.h"

#include <optional>

namespace brevanta::web {

HistorySession::HistorySession(PageSession& page) : page_(page), history_(page.State())
{
}

std::string HistorySession::UndoCaption() const
{
    return brevanta::UndoCaption(history_.UndoStep());
}

std::string HistorySession::RedoCaption() const
{
    return brevanta::RedoCaption(history_.RedoStep());
}

Outcome HistorySession::Undo()
{
    return Move(true);
}

Outcome HistorySession::Redo()
{
    return Move(false);
}

Outcome HistorySession::Move(bool undo)
{
    std::optional<std::string> said;
    const ScopedConnection moved = history_.Moved.ConnectScoped(
        [this, &said](const HistoryMove& move) { said = HistoryMoveWords(move, page_.State()); });
    Outcome outcome = page_.Run([this, undo] { undo ? history_.Undo() : history_.Redo(); });
    // When a move happened, its sentence replaces any other announcement. When nothing moved,
    // Run's outcome is returned as it is.
    if (said) outcome.announcements = {*said};
    return outcome;
}

} // namespace brevanta::web
