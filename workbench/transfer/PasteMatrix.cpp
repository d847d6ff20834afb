// Paste matrix: a block read from the clipboard, applied to the workbench.
#include "workbench/transfer/PasteMatrix.h"

#include "workbench/UserStep.h"
#include "workbench/Workbench.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace brevanta {

void PasteMatrix(Workbench& wb, MatrixGrid& target, const MatrixRows& matrix)
{
    if (&target != &wb.m1 && &target != &wb.m2) throw std::logic_error("PasteMatrix fills matrix 1 or matrix 2");
    const auto rows = static_cast<int>(matrix.size());
    const auto cols = rows > 0 ? static_cast<int>(matrix.front().size()) : 0;
    if (rows < 1 || rows > kMaxMatrixSize || cols < 1 || cols > kMaxMatrixSize
        || std::any_of(matrix.begin(), matrix.end(),
                       [&](const auto& row) { return row.size() != matrix.front().size(); }))
        throw std::logic_error("PasteMatrix takes a matrix read by ReadMatrixText");

    const UserStep step(wb, UserStepName::PasteMatrix);
    // The boxes take the size as a choice of the user's would: their change
    // handlers resize the grid, set the labels and check the dimensions,
    // once for both boxes.
    if (&target == &wb.m1) wb.SetSizes({rows, cols, std::nullopt, std::nullopt});
    else wb.SetSizes({std::nullopt, std::nullopt, rows, cols});

    target.BeginUpdate();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            target.SetCell(c, r, matrix[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    target.EndUpdate();
}

} // namespace brevanta
