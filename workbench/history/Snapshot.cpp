#include "workbench/history/Snapshot.h"

#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"
#include "workbench/Workbench.h"

#include <cstddef>

namespace brevanta {

namespace {

void ReadCells(const MatrixGrid& grid, Snapshot::Cells& cells)
{
    for (int r = 0; r < Snapshot::kSide; ++r)
        for (int c = 0; c < Snapshot::kSide; ++c)
            cells[static_cast<std::size_t>(r * Snapshot::kSide + c)] = grid.Cell(c, r);
}

void WriteCells(MatrixGrid& grid, const Snapshot::Cells& cells)
{
    // One repaint for the whole matrix, ended also when a write fails.
    struct Batch {
        MatrixGrid& grid;
        explicit Batch(MatrixGrid& g) : grid(g) { grid.BeginUpdate(); }
        ~Batch() { grid.EndUpdate(); }
    } batch(grid);
    for (int r = 0; r < Snapshot::kSide; ++r)
        for (int c = 0; c < Snapshot::kSide; ++c) {
            const std::string& text = cells[static_cast<std::size_t>(r * Snapshot::kSide + c)];
            if (grid.Cell(c, r) != text) grid.SetCell(c, r, text);
        }
}

} // namespace

Snapshot TakeSnapshot(const Workbench& wb)
{
    Snapshot s;
    ReadCells(wb.m1, s.m1);
    ReadCells(wb.m2, s.m2);
    s.boxes = {wb.rows1.Text(), wb.cols1.Text(), wb.rows2.Text(), wb.cols2.Text()};
    s.labels = {wb.r1.Caption(), wb.c1.Caption(), wb.r2.Caption(), wb.c2.Caption()};
    s.extents = {wb.m1.RowCount(), wb.m1.ColCount(), wb.m2.RowCount(), wb.m2.ColCount()};
    s.document = wb.documents.OnShow();
    return s;
}

void RestoreSnapshot(Workbench& wb, const Snapshot& s)
{
    // A box whose text did not convert changed nothing but itself when it
    // took that text: its label and grid still show the last text that did,
    // which its label keeps. That text goes through the handler, as the user
    // once typed it, and the box's own text after it.
    const auto through = [&](std::size_t box) { return TryStrToInt(s.boxes[box]) ? s.boxes[box] : s.labels[box]; };
    wb.SetBoxTexts({through(0), through(1), through(2), through(3)});
    DimensionBox* const boxes[] = {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2};
    for (std::size_t box = 0; box < 4; ++box) {
        if (boxes[box]->Text() == s.boxes[box]) continue;
        try {
            boxes[box]->SetText(s.boxes[box]);
        } catch (const EConvertError&) {
            // Expected: the handler refuses the text before it changes
            // anything, as it did when the user typed it. The refusal was
            // reported then; taking the text back is no new failure.
        }
    }
    WriteCells(wb.m1, s.m1);
    WriteCells(wb.m2, s.m2);
    wb.documents.Show(s.document);
}

ChangedCell OnlyChangedCell(const Snapshot& before, const Snapshot& after)
{
    if (before.boxes != after.boxes || before.labels != after.labels || before.extents != after.extents
        || before.document != after.document)
        return {};
    ChangedCell found;
    int changed = 0;
    const Snapshot::Cells* const cells[2][2] = {{&before.m1, &after.m1}, {&before.m2, &after.m2}};
    for (int matrix = 0; matrix < 2; ++matrix)
        for (std::size_t i = 0; i < before.m1.size(); ++i) {
            if ((*cells[matrix][0])[i] == (*cells[matrix][1])[i]) continue;
            if (++changed > 1) return {};
            const int index = static_cast<int>(i);
            found = {matrix + 1, index % Snapshot::kSide, index / Snapshot::kSide};
        }
    return found;
}

} // namespace brevanta
