#pragma once

#include "workbench/Fields.h"

#include <optional>
#include <string>

namespace brevanta {

// Cells of one grid that a line of the step log is about: a single cell, a
// whole row (col is kWhole) or a whole column (row is kWhole), addressed by
// column, then row, like the grid's cells.
struct CellMark {
    static constexpr int kWhole = -1;
    int col = kWhole;
    int row = kWhole;

    bool Covers(int cellCol, int cellRow) const
    {
        return (col == kWhole || col == cellCol) && (row == kWhole || row == cellRow);
    }
    friend bool operator==(const CellMark&, const CellMark&) = default;
};

// What a line marks in m1, m2 and m3; each is empty when nothing is marked.
struct StepMarks {
    std::optional<CellMark> m1;
    std::optional<CellMark> m2;
    std::optional<CellMark> m3;
    friend bool operator==(const StepMarks&, const StepMarks&) = default;
};

// The lines that open and close result cell (r, c) are about row r of
// matrix 1 and column c of matrix 2; a term k and its running total are
// about the two entries it multiplies, cell (k, r) of m1 and cell (c, k) of
// m2. Every line marks its result cell (c, r) of m3.
StepMarks MarksOf(const LogStep& step);

// The marks of the log's selected line; nothing when no line is selected.
StepMarks SelectedMarks(const StepLog& log);

// The cells of a step in words for a screen reader, counted from 1 as the
// grids count them (the log's own lines count from 0): the line "Now at row
// 0, col 1" is about "row 1 of matrix 1 times column 2 of matrix 2, result
// row 1, column 2".
std::string DescribeStep(const LogStep& step);

} // namespace brevanta
