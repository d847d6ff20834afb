/*
 * These tests cover copying the result grid m3 back into matrix 1 (Button1Click) or matrix 2
 * (Button2Click), on the fixture's workbench wb with its Read, Write, Type and Dimensions helpers.
 * Most tests first fill m3 with butGoClick, then copy and compare either the target's visible
 * cells or all of its stored nine-by-nine cells. Together they fix the copy's rules. The sizes and
 * log stay as they are, result columns past the target's width are cut and emptied, extra result
 * rows land in hidden rows, empty result cells close up, and each row is repainted once.
 */
#include "WorkbenchFixture.h"

using namespace brevanta;

namespace {

// Every stored cell of rows 0 to 8, columns 0 to 8: visible or hidden.
Matrix All(const MatrixGrid& grid)
{
    // Reading nine by nine goes past the visible size, so hidden cells kept from a larger size
    // take part in the comparison.
    return Read(grid, 9, 9);
}

// Each cell is the prefix followed by its row and column digits: Filled(4, 3, "1") puts "112" at
// m[1][2].
Matrix Filled(int rows, int cols, const std::string& prefix)
{
    Matrix m(rows, std::vector<std::string>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) m[r][c] = prefix + std::to_string(r) + std::to_string(c);
    return m;
}

TEST_F(WorkbenchTest, CopyToMatrix1TakesTheSampleProduct)
{
    wb.butGoClick();
    const auto log = wb.Memo1.Items();
    wb.Button1Click();
    EXPECT_EQ(Read(wb.m1), kSampleProduct);
    EXPECT_EQ(Read(wb.m3), kSampleProduct);
    // The copy writes nothing to the log.
    EXPECT_EQ(wb.Memo1.Items(), log);
    // The copy changes no size, so the label still shows matrix 1's own three columns.
    EXPECT_EQ(wb.c1.Caption(), "3");
    EXPECT_TRUE(wb.butGo.Enabled());

    wb.butGoClick(); // the product of the product by m2
    EXPECT_EQ(Read(wb.m3), (Matrix{{"192", "113", "90"}, {"133", "82", "60"}, {"157", "93", "75"}}));

    // Copying the new product changes m1 once, and later copies of the same m3 leave it unchanged.
    const Matrix once = All(wb.m1);
    wb.Button1Click();
    wb.Button1Click();
    EXPECT_NE(All(wb.m1), once);
    const Matrix twice = All(wb.m1);
    wb.Button1Click();
    EXPECT_EQ(All(wb.m1), twice);
}

// With no product yet, copying empties every stored cell of m2, even the hidden one at column 6 of
// row 1, while m2 keeps its three columns.
TEST_F(WorkbenchTest, CopyBeforeAnyProductEmptiesTheTargetRowsEverywhere)
{
    wb.m2.SetCell(6, 1, "hidden");
    wb.Button2Click();
    EXPECT_EQ(All(wb.m2), Matrix(9, std::vector<std::string>(9, "")));
    EXPECT_EQ(wb.m2.ColCount(), 3);
}

// The 2 x 2 result fills the top left of each target, the third column of those rows is emptied,
// and the third row, hidden in m1 and visible in m2, keeps its sample values. m2's size does not
// change.
TEST_F(WorkbenchTest, ResultWithFewerColumnsLeavesTheRestOfTheRowEmpty)
{
    Dimensions(2, 3, 3, 2); // result 2 x 2
    wb.butGoClick();
    const Matrix result = Read(wb.m3);
    wb.Button1Click();
    EXPECT_EQ(Read(wb.m1, 3, 3),
              (Matrix{{result[0][0], result[0][1], ""}, {result[1][0], result[1][1], ""}, {"3", "1", "1"}}));
    wb.Button2Click();
    EXPECT_EQ(Read(wb.m2, 3, 3),
              (Matrix{{result[0][0], result[0][1], ""}, {result[1][0], result[1][1], ""}, {"2", "0", "1"}}));
    EXPECT_EQ(wb.m2.RowCount(), 3);
    EXPECT_EQ(wb.m2.ColCount(), 2);
}

// The fourth result row does not enlarge m2. It is stored in hidden row 3 and shows once rows2
// becomes 4.
TEST_F(WorkbenchTest, ResultRowsBeyondTheTargetGoIntoItsHiddenRows)
{
    Dimensions(4, 3, 3, 2); // result 4 x 2
    Write(wb.m1, Filled(4, 3, "1"));
    wb.butGoClick();
    const Matrix result = Read(wb.m3);
    ASSERT_EQ(result.size(), 4u);
    wb.Button2Click();
    EXPECT_EQ(wb.m2.RowCount(), 3);
    Type(wb.rows2, "4");
    EXPECT_EQ(Read(wb.m2), result);
}

// With cols1 at 2 the third result column is not kept in the hidden column: it is emptied, and it
// shows empty when the column comes back.
TEST_F(WorkbenchTest, ResultWithMoreColumnsIsCutAndHiddenCellsAreEmptied)
{
    wb.butGoClick();
    Type(wb.cols1, "2");
    wb.Button1Click();
    EXPECT_EQ(Read(wb.m1), (Matrix{{"25", "13"}, {"19", "6"}, {"20", "13"}}));
    Type(wb.cols1, "3");
    EXPECT_EQ(Read(wb.m1), (Matrix{{"25", "13", ""}, {"19", "6", ""}, {"20", "13", ""}}));
}

// Empty result cells are skipped and the rest shift left. Every cell after them to the end of the
// stored row is emptied, including the hidden one at column 5 of row 2. Row 3, which m3 does not
// have, stays as it was.
TEST_F(WorkbenchTest, EmptyResultCellsCloseUpTheRow)
{
    Write(wb.m3, Matrix{{"", "5", "7"}, {"1", "", "2"}, {"", "", "9"}});
    Write(wb.m1, Matrix{{"a", "b", "c"}});
    wb.m1.SetCell(5, 2, "hidden");
    wb.m1.SetCell(0, 3, "row 3 stays");
    wb.Button1Click();
    EXPECT_EQ(Read(wb.m1, 4, 6),
              (Matrix{{"5", "7", "", "", "", ""},
                      {"1", "2", "", "", "", ""},
                      {"9", "", "", "", "", ""},
                      {"row 3 stays", "", "", "", "", ""}}));
}

// The product throws on the "x" after having rewritten only m3's first row. The copy takes m3 as
// it was left, with the other rows still "old".
TEST_F(WorkbenchTest, CopyTakesWhatAFailedProductLeft)
{
    Write(wb.m3, Matrix(3, std::vector<std::string>(3, "old")));
    wb.m1.SetCell(0, 1, "x");
    EXPECT_ANY_THROW(wb.butGoClick());
    wb.Button2Click();
    EXPECT_EQ(Read(wb.m2), (Matrix{{"25", "13", "14"}, {"old", "old", "old"}, {"old", "old", "old"}}));
}

// One AllCellsChanged per result row, three here, and no single-cell signal. The current cell set
// by SetCurrent(2, 1) stays at column 2, row 1.
TEST_F(WorkbenchTest, CopyRepaintsEachTargetRowOnceAndMovesNoCurrentCell)
{
    wb.butGoClick();
    wb.m1.SetCurrent(2, 1);
    int batches = 0, singles = 0;
    wb.m1.AllCellsChanged.Connect([&] { ++batches; });
    wb.m1.CellChanged.Connect([&](int, int) { ++singles; });
    wb.Button1Click();
    EXPECT_EQ(batches, 3);
    EXPECT_EQ(singles, 0);
    EXPECT_EQ(wb.m1.Col(), 2);
    EXPECT_EQ(wb.m1.Row(), 1);
}

} // namespace
