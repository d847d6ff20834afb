/*
 * Turns an edit of a cell into the history step that names it, one name for each of the four edits
 * in each of the two factor matrices; any other matrix number is refused as a programming error.
 */
#include "workbench/UserSteps.h"

#include <stdexcept>

namespace brevanta {

UserStepName CellEditStep(int matrix, CellEdit edit)
{
    if (matrix != 1 && matrix != 2) throw std::logic_error("cells are edited in matrix 1 or matrix 2");
    const bool first = matrix == 1;
    switch (edit) {
    case CellEdit::Typing:
        return first ? UserStepName::TypingInMatrix1 : UserStepName::TypingInMatrix2;
    case CellEdit::Cut:
        return first ? UserStepName::CutInMatrix1 : UserStepName::CutInMatrix2;
    case CellEdit::Paste:
        return first ? UserStepName::PasteInMatrix1 : UserStepName::PasteInMatrix2;
    case CellEdit::Delete:
        return first ? UserStepName::DeleteInMatrix1 : UserStepName::DeleteInMatrix2;
    }
    // Reached only by a CellEdit value outside its four enumerators, since each named edit returns
    // above.
    throw std::logic_error("unknown cell edit");
}

} // namespace brevanta
