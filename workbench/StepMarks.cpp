// Which cells of the three grids a line of the step log is about.
#include "StepMarks.h"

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
    const std::string r = std::to_string(step.row);
    const std::string c = std::to_string(step.col);
    const std::string result = ", result row " + r + ", col " + c;
    if (step.term == LogStep::kNoTerm) return "row " + r + " of matrix 1 times column " + c + " of matrix 2" + result;
    const std::string k = std::to_string(step.term);
    return "row " + r + ", column " + k + " of matrix 1 times row " + k + ", column " + c + " of matrix 2" + result;
}

} // namespace brevanta
