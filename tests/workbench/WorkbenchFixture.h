#pragma once

#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Matrix = std::vector<std::vector<std::string>>;

// Cells (0, 0) to (cols-1, rows-1) of a grid, row by row.
inline Matrix Read(const brevanta::MatrixGrid& grid, int rows, int cols)
{
    Matrix m(rows, std::vector<std::string>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) m[r][c] = grid.Cell(c, r);
    return m;
}

inline Matrix Read(const brevanta::MatrixGrid& grid)
{
    return Read(grid, grid.RowCount(), grid.ColCount());
}

// Writes the rows of m into the grid's cells from (0, 0).
inline void Write(brevanta::MatrixGrid& grid, const Matrix& m)
{
    for (int r = 0; r < static_cast<int>(m.size()); ++r)
        for (int c = 0; c < static_cast<int>(m[r].size()); ++c) grid.SetCell(c, r, m[r][c]);
}

// The workbench as the user finds it after start-up.
class WorkbenchTest : public testing::Test {
protected:
    WorkbenchTest() { wb.FormCreate(); }

    // What the user does to a box: the new text of its edit field.
    static void Type(brevanta::DimensionBox& box, const std::string& text) { box.SetText(text); }

    // Sizes both matrices by their boxes, as the user would.
    void Dimensions(int rows1, int cols1, int rows2, int cols2)
    {
        Type(wb.rows1, std::to_string(rows1));
        Type(wb.cols1, std::to_string(cols1));
        Type(wb.rows2, std::to_string(rows2));
        Type(wb.cols2, std::to_string(cols2));
    }

    brevanta::Workbench wb;
};

inline const Matrix kSample1{{"2", "5", "0"}, {"1", "2", "4"}, {"3", "1", "1"}};
inline const Matrix kSample2{{"5", "4", "2"}, {"3", "1", "2"}, {"2", "0", "1"}};
inline const Matrix kSampleProduct{{"25", "13", "14"}, {"19", "6", "10"}, {"20", "13", "9"}};
