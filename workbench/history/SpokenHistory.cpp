#include "workbench/history/SpokenHistory.h"

#include "workbench/Spoken.h"
#include "workbench/history/History.h"

namespace brevanta {

std::string StepWords(UserStepName step)
{
    switch (step) {
    case UserStepName::TypingInMatrix1: return "typing in matrix 1";
    case UserStepName::TypingInMatrix2: return "typing in matrix 2";
    case UserStepName::CutInMatrix1: return "Cut in matrix 1";
    case UserStepName::CutInMatrix2: return "Cut in matrix 2";
    case UserStepName::PasteInMatrix1: return "Paste in matrix 1";
    case UserStepName::PasteInMatrix2: return "Paste in matrix 2";
    case UserStepName::DeleteInMatrix1: return "Delete in matrix 1";
    case UserStepName::DeleteInMatrix2: return "Delete in matrix 2";
    case UserStepName::Rows1Change: return "change of rows of matrix 1";
    case UserStepName::Cols1Change: return "change of columns of matrix 1";
    case UserStepName::Rows2Change: return "change of rows of matrix 2";
    case UserStepName::Cols2Change: return "change of columns of matrix 2";
    case UserStepName::PasteMatrix: return "Paste matrix";
    case UserStepName::CopyToMatrix1: return "Copy to Matrix 1";
    case UserStepName::CopyToMatrix2: return "Copy to Matrix 2";
    case UserStepName::ShowTheSteps: return "Show the steps";
    case UserStepName::OpenFile: return "Open";
    }
    return "change";
}

std::string UndoCaption(const std::optional<UserStepName>& step)
{
    return step ? "Undo " + StepWords(*step) : std::string("Undo");
}

std::string RedoCaption(const std::optional<UserStepName>& step)
{
    return step ? "Redo " + StepWords(*step) : std::string("Redo");
}

std::string HistoryMoveWords(const HistoryMove& move, const Workbench& wb)
{
    std::string words = (move.undone ? "Undid " : "Redid ") + StepWords(move.step);
    if (move.verdictFlipped) words += ". " + VerdictAnnouncement(wb);
    return words;
}

} // namespace brevanta
