/*
 * Prepares the workbench for the largest product by setting all four dimension boxes and then
 * every cell of both matrices. Afterwards it compares the workbench's log and result grid with a
 * HandProduct run.
 */
#include "LargestProduct.h"

#include <cstdio>

namespace brevanta::bench {

void PrepareLargestProduct(Workbench& wb)
{
    wb.FormCreate();
    for (DimensionBox* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) box->SetText("9");
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            wb.m1.SetCell(col, row, SampleText(1, col, row));
            wb.m2.SetCell(col, row, SampleText(2, col, row));
        }
}

bool SameAsHandProduct(const Workbench& wb, const HandProduct& hand, const char* who)
{
    // The lines are compared as whole vectors, and the count is checked against 1,701.
    if (wb.Memo1.Items() != hand.Lines() || hand.Lines().size() != static_cast<std::size_t>(kLogLines)) {
        std::fprintf(stderr, "%s: the floor's %zu lines differ from the program's %d\n", who, hand.Lines().size(),
                     wb.Memo1.Count());
        return false;
    }
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col)
            if (wb.m3.Cell(col, row) != hand.Result(col, row)) {
                std::fprintf(stderr, "%s: result cell (%d, %d) differs\n", who, col, row);
                return false;
            }
    return true;
}

} // namespace brevanta::bench
