/*
 * Checks MatrixGrid, the cell store behind a matrix view. It keeps a text for any non-negative
 * column and row, so shrinking the extent hides cells without erasing them. The tests pin the
 * clamping of the extent setters and when their signals fire. They also cover how the current cell
 * follows a shrinking extent, and the batching of cell signals between BeginUpdate and EndUpdate.
 * The last group covers the Rows view, which treats one row as a list of texts limited to the
 * visible columns.
 */
#include "workbench/MatrixGrid.h"
#include "workbench/Exceptions.h"

#include <gtest/gtest.h>

using namespace brevanta;

namespace {

TEST(MatrixGrid, CellsNeverWrittenReadEmptyAtAnyIndex)
{
    // Cells outside the 3 by 3 extent read as empty instead of failing. A negative column index
    // throws std::out_of_range.
    MatrixGrid grid(3, 3, true);
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(grid.Cell(5, 5), "");
    EXPECT_EQ(grid.Cell(8, 0), "");
    // A write outside the extent is kept: column 4 holds 'x' while the grid is still 3 wide, and
    // column 3 next to it stays empty.
    grid.SetCell(4, 0, "x");
    EXPECT_EQ(grid.Cell(4, 0), "x");
    EXPECT_EQ(grid.Cell(3, 0), "");
    EXPECT_THROW(grid.Cell(-1, 0), std::out_of_range);
}

// start is the first size of both dimensions, set is the value given to one setter, expected is
// the count afterwards, and announced says whether that dimension's signal must fire.
struct CountCase {
    int start;
    int set;
    int expected;
    bool announced;
};

class CountSetter : public testing::TestWithParam<CountCase> { };

TEST_P(CountSetter, FollowsTheExtentRules)
{
    const auto& [start, set, expected, announced] = GetParam();
    // Each case runs for columns and for rows, each time on a fresh grid, and the other dimension
    // must stay at start.
    for (const bool columns : {false, true}) {
        MatrixGrid grid(start, start, true);
        int changes = 0;
        (columns ? grid.ColCountChanged : grid.RowCountChanged).Connect([&] { ++changes; });
        if (columns) grid.SetColCount(set);
        else grid.SetRowCount(set);
        EXPECT_EQ(columns ? grid.ColCount() : grid.RowCount(), expected) << (columns ? "columns" : "rows");
        EXPECT_EQ(columns ? grid.RowCount() : grid.ColCount(), start) << "the other count moved";
        EXPECT_EQ(changes, announced ? 1 : 0);
    }
}

// Counts below 1 clamp to 1, so 0 and even INT32_MIN give 1. The signal fires only when the
// clamped count differs from the old one. So 3 to 0 becomes 1 and fires, while 1 to 0 stays 1 and
// is silent.
INSTANTIATE_TEST_SUITE_P(MatrixGrid, CountSetter,
                         testing::Values(CountCase{3, 3, 3, false}, CountCase{3, 5, 5, true}, CountCase{3, 2, 2, true},
                                         CountCase{3, 0, 1, true}, CountCase{3, -4, 1, true}, CountCase{1, 0, 1, false},
                                         CountCase{1, -2147483647 - 1, 1, false}, CountCase{9, 1, 1, true}));

TEST(MatrixGrid, ResizingNeverTouchesATextAndHiddenCellsComeBack)
{
    MatrixGrid grid(3, 3, true);
    // Cell (c, r) holds 10*c+r, so (2, 1) holds '21', and a swap of columns and rows or a lost
    // text would show.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) grid.SetCell(c, r, std::to_string(10 * c + r));
    grid.SetCell(4, 0, "far");

    // The grid shrinks to 2 by 1, then to width 1 (0 clamps), then grows to 5 by 3. Every old text
    // must come back, and column 3, never written, still reads empty.
    grid.SetColCount(2);
    grid.SetRowCount(1);
    grid.SetColCount(0);
    grid.SetColCount(5);
    grid.SetRowCount(3);

    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.Cell(c, r), std::to_string(10 * c + r));
    EXPECT_EQ(grid.Cell(4, 0), "far");
    EXPECT_EQ(grid.Cell(3, 0), "");
}

TEST(MatrixGrid, CurrentCellMovesBackInsideWhenTheExtentShrinks)
{
    MatrixGrid grid(3, 3, true);
    int moves = 0;
    grid.CurrentChanged.Connect([&] { ++moves; });
    grid.SetCurrent(2, 2);
    EXPECT_EQ(moves, 1);

    // Width 2 pulls the column from 2 to 1 and keeps the row. Row count 0 clamps to 1 and pulls
    // the row to 0. Each pull is one more move, three in all.
    grid.SetColCount(2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2);
    grid.SetRowCount(0);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(moves, 3);

    grid.SetColCount(5); // growing leaves the current cell where it is
    EXPECT_EQ(grid.Col(), 1);
    grid.SetCurrent(9, -3); // clamped into the extent
    // Column 9 clamps to the last column, 4, and row -3 clamps to 0.
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(grid.Row(), 0);
}

TEST(MatrixGrid, SingleWritesAreAnnouncedOneByOneAndBatchesOnce)
{
    MatrixGrid grid(3, 3, true);
    std::vector<std::pair<int, int>> cells;
    int batches = 0;
    grid.CellChanged.Connect([&](int c, int r) { cells.emplace_back(c, r); });
    grid.AllCellsChanged.Connect([&] { ++batches; });

    // Outside a batch each SetCell fires CellChanged with its column and row.
    grid.SetCell(1, 2, "5");
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{1, 2}}));

    // Inside a batch no CellChanged fires, even for a write outside the extent; EndUpdate fires
    // AllCellsChanged once instead.
    grid.BeginUpdate();
    grid.SetCell(0, 0, "1");
    grid.SetCell(7, 7, "2");
    grid.EndUpdate();
    EXPECT_EQ(cells.size(), 1u);
    EXPECT_EQ(batches, 1);

    grid.BeginUpdate(); // a batch that writes nothing repaints nothing
    grid.EndUpdate();
    EXPECT_EQ(batches, 1);
}

// Row views -----------------------------------------------------------------

class RowView : public testing::Test {
protected:
    // Row 1 holds a, (empty), c in its three visible columns and a hidden "h"
    // in column 5.
    void SetUp() override
    {
        grid.SetCell(0, 1, "a");
        grid.SetCell(2, 1, "c");
        grid.SetCell(5, 1, "h");
        grid.SetCell(0, 0, "other row");
    }
    // Reads columns 0 to upTo-1 straight from the cells, past the extent, so hidden texts show in
    // the result.
    std::vector<std::string> Row(int row, int upTo = 7) const
    {
        std::vector<std::string> texts;
        for (int c = 0; c < upTo; ++c) texts.push_back(grid.Cell(c, row));
        return texts;
    }
    MatrixGrid grid{3, 3, true};
};

TEST_F(RowView, TextIsTheVisibleItemsEachEndedByCrLf)
{
    // Text covers the three visible columns only. The empty middle cell still gets its CRLF, and
    // the hidden 'h' in column 5 is left out.
    EXPECT_EQ(grid.Rows(1).Count(), 3);
    EXPECT_EQ(grid.Rows(1).Text(), "a\r\n\r\nc\r\n");
    EXPECT_EQ(grid.Rows(2).Text(), "\r\n\r\n\r\n");
    EXPECT_EQ(grid.Rows(40).Count(), 3); // any row index, the grid's ColCount
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(RowView, ClearEmptiesHiddenColumnsToo)
{
    // Clear empties hidden column 5 too, though Count and Text never show it, and row 0 keeps its
    // text.
    grid.Rows(1).Clear();
    EXPECT_EQ(Row(1), std::vector<std::string>(7, ""));
    EXPECT_EQ(grid.Cell(0, 0), "other row");
}

TEST_F(RowView, AddFillsTheFirstEmptyVisibleItemOrDrops)
{
    auto row = grid.Rows(1);
    // Add writes into the first empty visible column and returns its index, here 1. Once all three
    // are full it returns -1 and writes nowhere, not even into the empty hidden columns.
    EXPECT_EQ(row.Add("b"), 1);
    EXPECT_EQ(row.Add("z"), -1);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"a", "b", "c", "", "", "h", ""}));
}

TEST_F(RowView, InsertAndDeleteAreRefused)
{
    // Insert and Delete both throw EInvalidGridOperation with this fixed message and leave the row
    // as it was.
    try {
        grid.Rows(1).Insert(0, "x");
        FAIL();
    } catch (const EInvalidGridOperation& e) {
        EXPECT_EQ(e.Message(), "Cannot insert or delete rows from grid");
    }
    EXPECT_THROW(grid.Rows(1).Delete(0), EInvalidGridOperation);
    EXPECT_EQ(Row(1), (std::vector<std::string>{"a", "", "c", "", "", "h", ""}));
}

struct Assignment {
    std::string text;
    std::vector<std::string> row; // columns 0 to 6 afterwards
};

// Each assignment starts from the RowView row: a, (empty), c, with 'h' hidden in column 5.
class RowViewAssignment : public RowView, public testing::WithParamInterface<Assignment> { };

TEST_P(RowViewAssignment, ClearsThenAddsEachLine)
{
    int batches = 0, singles = 0;
    grid.AllCellsChanged.Connect([&] { ++batches; });
    grid.CellChanged.Connect([&](int, int) { ++singles; });
    // SetText clears the whole row, hidden 'h' included, then adds each line. The row is written
    // as one batch, so only AllCellsChanged fires, once.
    grid.Rows(1).SetText(GetParam().text);
    EXPECT_EQ(Row(1), GetParam().row);
    EXPECT_EQ(grid.Cell(0, 0), "other row");
    EXPECT_EQ(singles, 0);
    EXPECT_EQ(batches, 1);
}

using V = std::vector<std::string>;
// Lines may end in CR, LF or CRLF. An empty line leaves no gap, and lines past the third visible
// column are dropped. In the seven-byte text, a NUL ends the text, so the '3' after it never
// arrives.
INSTANTIATE_TEST_SUITE_P(MatrixGrid, RowViewAssignment,
                         testing::Values(Assignment{"1\r\n2\r\n3\r\n", V{"1", "2", "3", "", "", "", ""}},
                                         Assignment{"1\r2\n3", V{"1", "2", "3", "", "", "", ""}},
                                         Assignment{"\r\n5\r\n7\r\n", V{"5", "7", "", "", "", "", ""}},
                                         Assignment{"1\r\n2\r\n3\r\n4\r\n", V{"1", "2", "3", "", "", "", ""}},
                                         Assignment{"1\n\n2", V{"1", "2", "", "", "", "", ""}},
                                         Assignment{std::string("1\r\n2\0"
                                                                "3\r\n",
                                                                7),
                                                    V{"1", "2", "", "", "", "", ""}},
                                         Assignment{"", V(7, "")}, Assignment{"\r\n\r\n\r\n", V(7, "")}));

} // namespace
