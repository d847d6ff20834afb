#include "workbench/history/SpokenHistory.h"

#include "workbench/Spoken.h"
#include "workbench/Words.h"
#include "workbench/Workbench.h"
#include "workbench/history/History.h"

namespace brevanta {

std::string StepWords(UserStepName step)
{
    switch (step) {
    case UserStepName::TypingInMatrix1:
        return Tr("typing in matrix 1");
    case UserStepName::TypingInMatrix2:
        return Tr("typing in matrix 2");
    case UserStepName::CutInMatrix1:
        return Tr("Cut in matrix 1");
    case UserStepName::CutInMatrix2:
        return Tr("Cut in matrix 2");
    case UserStepName::PasteInMatrix1:
        return Tr("Paste in matrix 1");
    case UserStepName::PasteInMatrix2:
        return Tr("Paste in matrix 2");
    case UserStepName::DeleteInMatrix1:
        return Tr("Delete in matrix 1");
    case UserStepName::DeleteInMatrix2:
        return Tr("Delete in matrix 2");
    case UserStepName::Rows1Change:
        return Tr("change of rows of matrix 1");
    case UserStepName::Cols1Change:
        return Tr("change of columns of matrix 1");
    case UserStepName::Rows2Change:
        return Tr("change of rows of matrix 2");
    case UserStepName::Cols2Change:
        return Tr("change of columns of matrix 2");
    case UserStepName::PasteMatrix:
        return Tr("Paste matrix");
    case UserStepName::CopyToMatrix1:
        return Tr("Copy to Matrix 1");
    case UserStepName::CopyToMatrix2:
        return Tr("Copy to Matrix 2");
    case UserStepName::ShowTheSteps:
        return Tr("Show the steps");
    case UserStepName::OpenFile:
        return Tr("Open");
    }
    return Tr("change");
}

std::string UndoCaption(const std::optional<UserStepName>& step)
{
    // TRANSLATORS: %1 names the change, as in "Undo Paste matrix".
    return step ? Format(Tr("Undo %1"), StepWords(*step)) : std::string(Tr("Undo"));
}

std::string RedoCaption(const std::optional<UserStepName>& step)
{
    // TRANSLATORS: %1 names the change, as in "Redo Paste matrix".
    return step ? Format(Tr("Redo %1"), StepWords(*step)) : std::string(Tr("Redo"));
}

namespace {

// The step of a move, with the file it opened, if it opened one.
std::string MovedStepWords(const HistoryMove& move, const Workbench& wb)
{
    if (!move.opened) return StepWords(move.step);
    const std::string& file = wb.documents.File(*move.opened);
    if (file.empty()) return StepWords(move.step);
    // TRANSLATORS: the opening of a file as a step of the undo history, in
    // "Undid Open lesson.brevanta"; %1 is the file's name.
    return Format(Tr("Open %1"), Documents::FileName(file));
}

} // namespace

std::string HistoryMoveWords(const HistoryMove& move, const Workbench& wb)
{
    const std::string step = MovedStepWords(move, wb);
    if (!move.verdictFlipped) return Format(move.undone ? Tr("Undid %1") : Tr("Redid %1"), step);
    // TRANSLATORS: %1 names the change, %2 is the verdict that came with it.
    return Format(move.undone ? Tr("Undid %1. %2") : Tr("Redid %1. %2"), step, VerdictAnnouncement(wb));
}

} // namespace brevanta
