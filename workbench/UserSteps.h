#pragma once

#include "workbench/Listeners.h"

namespace brevanta {

class UserStep;

// What the user did, as one step of the workbench's history: a change of the
// factor matrices or the dimension boxes made by one action. The history
// names each step by it ("Undo Paste matrix").
enum class UserStepName {
    TypingInMatrix1,
    TypingInMatrix2,
    CutInMatrix1,
    CutInMatrix2,
    PasteInMatrix1,
    PasteInMatrix2,
    DeleteInMatrix1,
    DeleteInMatrix2,
    Rows1Change,
    Cols1Change,
    Rows2Change,
    Cols2Change,
    PasteMatrix,
    CopyToMatrix1,
    CopyToMatrix2,
    ShowTheSteps,
    OpenFile,
};

// How the cell editor of matrix 1 or 2 changed its cell.
enum class CellEdit { Typing, Cut, Paste, Delete };

// The step of an edit of a cell of matrix 1 or 2 (`matrix` 1 or 2).
UserStepName CellEditStep(int matrix, CellEdit edit);

// Where the workbench tells whoever keeps its history that a user's step
// begins and ends. Steps nest: a step opened inside another is part of it,
// so only the outermost one is announced, by its own name.
class UserSteps {
public:
    UserSteps() = default;
    UserSteps(const UserSteps&) = delete;
    UserSteps& operator=(const UserSteps&) = delete;

    // Whether a step is open.
    bool Open() const { return depth_ > 0; }

    // The outermost step opens: nothing of it has changed yet.
    Listeners<UserStepName> Began;
    // The outermost step closes: all of it has changed. Raised also when the
    // step ends by a failure, since what it changed before it failed stays.
    Listeners<UserStepName> Ended;

private:
    friend class UserStep;
    int depth_ = 0;
    UserStepName name_ = UserStepName::TypingInMatrix1;
};

} // namespace brevanta
