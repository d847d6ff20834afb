// Which cells of the three grids a line of the step log is about.
#include "workbench/StepMarks.h"

#include "workbench/Spoken.h"

namespace brevanta {

StepMarks MarksOf(const LogStep& step)
{
    const int r = step.row;
    const int c = step.col;
    const CellMark result{c, r};
    if (step.term == LogStep::kNoTerm) return {CellMark{CellMark::kWhole, r}, CellMark{c, CellMark::kWhole}, result};
    const int k = step.term;
    return {CellMark{k, r}, CellMark{c, k}, result};
}

StepMarks SelectedMarks(const StepLog& log)
{
    if (log.ItemIndex() == StepLog::kNoItem) return {};
    return MarksOf(log.Step(log.ItemIndex()));
}

std::string DescribeStep(const LogStep& step)
{
    // Counted from 1, as the grids read their cells: the line's own text
    // counts from 0, and these words must lead to the cell the grid calls
    // by the same number.
    const std::string r = std::to_string(step.row + 1);
    const std::string c = std::to_string(step.col + 1);
    const std::string result = ", result " + CellPlace(step.col, step.row);
    if (step.term == LogStep::kNoTerm) return "row " + r + " of matrix 1 times column " + c + " of matrix 2" + result;
    return CellPlace(step.term, step.row) + " of matrix 1 times " + CellPlace(step.col, step.term) + " of matrix 2"
        + result;
}

} // namespace brevanta
