// Which cells of the three grids a line of the step log is about.
#include "workbench/StepMarks.h"
#include "workbench/Words.h"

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
    const int r = step.row + 1;
    const int c = step.col + 1;
    if (step.term == LogStep::kNoTerm)
        return Format(Tr("row %1 of matrix 1 times column %2 of matrix 2, result row %1, column %2"), r, c);
    const int k = step.term + 1;
    return Format(Tr("row %1, column %3 of matrix 1 times row %3, column %2 of matrix 2, result row %1, column %2"), r,
                  c, k);
}

} // namespace brevanta
