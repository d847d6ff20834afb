#pragma once

#include "workbench/UserStep.h"

#include <optional>
#include <string>

namespace brevanta {

class Workbench;
struct HistoryMove;

// The words of the undo history: what each step is called, the captions of
// Undo and Redo, and what a screen reader hears when a step is undone or
// redone.

// "Paste matrix", "typing in matrix 2", "change of rows of matrix 1".
std::string StepWords(UserStepName step);

// "Undo Paste matrix", "Redo typing in matrix 2"; "Undo", "Redo" when there
// is nothing to undo or redo.
std::string UndoCaption(const std::optional<UserStepName>& step);
std::string RedoCaption(const std::optional<UserStepName>& step);

// "Undid Paste matrix", "Redid typing in matrix 2", "Undid Open
// lesson.brevanta"; when the verdict on the dimensions flipped, the new
// verdict follows, as it is said when a box flips it.
std::string HistoryMoveWords(const HistoryMove& move, const Workbench& wb);

} // namespace brevanta
