/*
 * Drives the workbench form through its handlers and checks what each leaves on screen. Pressing
 * Go starts the log afresh, multiplies the visible parts of m1 and m2 cell by cell, writes each
 * finished cell into m3 and logs every term and running total. A bad text or an overflow throws at
 * the term where it arises, after the finished cells and the lines so far have been written. The
 * exception carries the message and, for a bad text, the matrix and cell holding it.
 */
#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"

#include <random>

using namespace brevanta;

namespace {

// Sixteen stars close each finished cell's block; a log ending in anything else was cut short.
const std::string kStars = "****************";

TEST_F(WorkbenchTest, StartsWithTheSampleMatricesAndEverythingElseAtRest)
{
    EXPECT_EQ(Read(wb.m1), kSample1);
    EXPECT_EQ(Read(wb.m2), kSample2);
    EXPECT_EQ(Read(wb.m3), Matrix(3, std::vector<std::string>(3, "")));
    for (const auto* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) EXPECT_EQ(box->Text(), "3");
    for (const auto* label : {&wb.r1, &wb.c1, &wb.r2, &wb.c2}) EXPECT_EQ(label->Caption(), "3");
    EXPECT_EQ(wb.stat1.Caption(), "These numbers are equal, the matrices can be multiplied");
    EXPECT_EQ(wb.stat2.Caption(), "The resulting Matrix will have these dimensions");
    EXPECT_TRUE(wb.butGo.Enabled());
    EXPECT_EQ(wb.Memo1.Count(), 0);
    EXPECT_EQ(wb.Memo1.FontName(), "MS Sans Serif");
    EXPECT_TRUE(wb.m1.Editable());
    EXPECT_TRUE(wb.m2.Editable());
    EXPECT_FALSE(wb.m3.Editable());
}

// With 3 x 3 factors each of the 9 cells takes a header, two lines for each of 3 terms, "Finished
// cell!" and the stars, 9 lines, so 81 in all. The total restarts at each cell.
TEST_F(WorkbenchTest, SampleProductLogsEveryStep)
{
    wb.butGoClick();
    EXPECT_EQ(Read(wb.m3), kSampleProduct);
    const auto& log = wb.Memo1.Items();
    ASSERT_EQ(log.size(), 81u);
    const std::vector<std::string> first{"Now at row 0, col 0",
                                         "2 x 5 = 10",
                                         "10 added to total, which is now 10",
                                         "5 x 3 = 15",
                                         "15 added to total, which is now 25",
                                         "0 x 2 = 0",
                                         "0 added to total, which is now 25",
                                         "Finished cell!",
                                         kStars,
                                         "Now at row 0, col 1",
                                         "2 x 4 = 8",
                                         "8 added to total, which is now 8",
                                         "5 x 1 = 5",
                                         "5 added to total, which is now 13",
                                         "0 x 0 = 0",
                                         "0 added to total, which is now 13",
                                         "Finished cell!",
                                         kStars};
    const std::vector<std::string> last{"Now at row 2, col 2",
                                        "3 x 2 = 6",
                                        "6 added to total, which is now 6",
                                        "1 x 2 = 2",
                                        "2 added to total, which is now 8",
                                        "1 x 1 = 1",
                                        "1 added to total, which is now 9",
                                        "Finished cell!",
                                        kStars};
    // The first 18 lines are cells (0, 0) and (0, 1), the last 9 are cell (2, 2).
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 18), first);
    EXPECT_EQ(std::vector<std::string>(log.end() - 9, log.end()), last);

    // A second press starts afresh: the same log, not twice as long.
    const auto once = log;
    wb.butGoClick();
    EXPECT_EQ(wb.Memo1.Items(), once);
    EXPECT_EQ(Read(wb.m3), kSampleProduct);
}

// Go reads the factors and sizes but changes none of them, and leaves Go enabled.
TEST_F(WorkbenchTest, ProductChangesOnlyTheLogAndTheResult)
{
    wb.butGoClick();
    EXPECT_EQ(Read(wb.m1), kSample1);
    EXPECT_EQ(Read(wb.m2), kSample2);
    EXPECT_EQ(wb.m3.RowCount(), 3);
    EXPECT_EQ(wb.m3.ColCount(), 3);
    EXPECT_EQ(wb.c1.Caption(), "3");
    EXPECT_TRUE(wb.butGo.Enabled());
}

// A 1 x 1 product: the two typed texts, the term and total lines they must log, and the result
// text.
struct SmallProduct {
    std::string a, b;
    std::vector<std::string> log;
    std::string result;
};

class OneByOne : public WorkbenchTest, public testing::WithParamInterface<SmallProduct> { };

TEST_P(OneByOne, LogsTheConvertedFactors)
{
    Dimensions(1, 1, 1, 1);
    wb.m1.SetCell(0, 0, GetParam().a);
    wb.m2.SetCell(0, 0, GetParam().b);
    wb.butGoClick();
    std::vector<std::string> expected{"Now at row 0, col 0"};
    expected.insert(expected.end(), GetParam().log.begin(), GetParam().log.end());
    expected.insert(expected.end(), {"Finished cell!", kStars});
    EXPECT_EQ(wb.Memo1.Items(), expected);
    EXPECT_EQ(wb.m3.Cell(0, 0), GetParam().result);
}

// The log shows converted integers, not typed text: "007" logs as 7, "-0" as 0, and " $10" as 16,
// so a leading space is allowed and a $ prefix reads the digits as hexadecimal. 65536 x -32768 is
// exactly -2147483648, the lowest 32-bit integer, and is no overflow.
INSTANTIATE_TEST_SUITE_P(
    Product, OneByOne,
    testing::Values(
        SmallProduct{"7", "-3", {"7 x -3 = -21", "-21 added to total, which is now -21"}, "-21"},
        SmallProduct{"-4", "-5", {"-4 x -5 = 20", "20 added to total, which is now 20"}, "20"},
        SmallProduct{"007", "-0", {"7 x 0 = 0", "0 added to total, which is now 0"}, "0"},
        SmallProduct{" $10", "+2", {"16 x 2 = 32", "32 added to total, which is now 32"}, "32"},
        SmallProduct{"65536",
                     "-32768",
                     {"65536 x -32768 = -2147483648", "-2147483648 added to total, which is now -2147483648"},
                     "-2147483648"},
        SmallProduct{"-2147483648",
                     "1",
                     {"-2147483648 x 1 = -2147483648", "-2147483648 added to total, which is now -2147483648"},
                     "-2147483648"}));

// One bad text at (row, col) of m1 or m2, with the message, log length and result it must leave.
struct Failure {
    int row, col; // cell whose text goes bad
    bool inM1;
    std::string text;
    std::string message;
    std::size_t lines; // log lines left behind
    Matrix m3; // result afterwards ("old" marks untouched cells)
};

class FailingProduct : public WorkbenchTest, public testing::WithParamInterface<Failure> { };

// m3 is filled with "old" so unfinished cells can be told from finished ones. SetCell takes the
// column before the row, as FailedCell does after its matrix number, 1 for m1 and 2 for m2.
// Neither factor may change.
TEST_P(FailingProduct, StopsAtTheTermAndKeepsWhatWasWritten)
{
    const auto& f = GetParam();
    Write(wb.m3, Matrix(3, std::vector<std::string>(3, "old")));
    (f.inM1 ? wb.m1 : wb.m2).SetCell(f.col, f.row, f.text);
    const Matrix m1 = Read(wb.m1), m2 = Read(wb.m2);
    try {
        wb.butGoClick();
        FAIL() << "the product did not fail";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), f.message);
        // The failure names the cell that holds the bad text.
        EXPECT_EQ(e.Cell(), (FailedCell{f.inM1 ? 1 : 2, f.col, f.row}));
    }
    EXPECT_EQ(wb.Memo1.Items().size(), f.lines);
    EXPECT_NE(wb.Memo1.Items().back(), kStars);
    EXPECT_EQ(Read(wb.m3), f.m3);
    EXPECT_EQ(Read(wb.m1), m1);
    EXPECT_EQ(Read(wb.m2), m2);
}

const std::vector<std::string> kOld(3, "old");
// First case: cell (0, 0) finishes in 9 lines, then (0, 1) logs a header and two terms, 5 lines,
// and fails on its third term: 14. Second: rows 0 and 1 finish, 6 x 9 lines, plus the next header:
// 55. The third and fifth fail at the first term: 1 line. The fourth fails at the second term of
// (0, 0): 3. "2147483648" is one past the largest 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Product, FailingProduct,
    testing::Values(
        // Cell (1, 2) of m2 emptied: the third term of result (0, 1) fails.
        Failure{2, 1, false, "", "'' is not a valid integer value", 14, Matrix{{"25", "old", "old"}, kOld, kOld}},
        // A lone minus in m1's last row fails when row 2 is reached.
        Failure{2, 0, true, "-", "'-' is not a valid integer value", 6 * 9 + 1,
                Matrix{{"25", "13", "14"}, {"19", "6", "10"}, kOld}},
        Failure{0, 0, true, "1-2", "'1-2' is not a valid integer value", 1, Matrix(3, kOld)},
        Failure{1, 0, false, "2147483648", "'2147483648' is not a valid integer value", 3, Matrix(3, kOld)},
        Failure{0, 0, true, "<b>x</b>", "'<b>x</b>' is not a valid integer value", 1, Matrix(3, kOld)}));

// Cell (0, 0)'s first term reads m1's entry before m2's, so the error and its cell come from m1.
TEST_F(WorkbenchTest, WhenBothFactorsAreBadTheMessageNamesTheFirstMatrix)
{
    wb.m1.SetCell(0, 0, "a");
    wb.m2.SetCell(0, 0, "b");
    try {
        wb.butGoClick();
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'a' is not a valid integer value");
        EXPECT_EQ(e.Cell(), (FailedCell{1, 0, 0}));
    }
}

// Overflow is refused rather than wrapped: the product stops at the term
// exactly as for a bad factor.
struct Overflow {
    Matrix m1, m2;
    std::string message;
    std::vector<std::string> log;
};

class OverflowingProduct : public WorkbenchTest, public testing::WithParamInterface<Overflow> { };

// m3's cell (0, 0) keeps "old" because the only cell never finishes.
TEST_P(OverflowingProduct, StopsWithTheOverflowMessage)
{
    const auto& o = GetParam();
    Dimensions(static_cast<int>(o.m1.size()), static_cast<int>(o.m1[0].size()), static_cast<int>(o.m2.size()),
               static_cast<int>(o.m2[0].size()));
    Write(wb.m1, o.m1);
    Write(wb.m2, o.m2);
    wb.m3.SetCell(0, 0, "old");
    try {
        wb.butGoClick();
        FAIL() << "no overflow reported";
    } catch (const EIntOverflow& e) {
        EXPECT_EQ(e.Message(), o.message);
        EXPECT_FALSE(e.Cell()); // no cell's text is at fault
    }
    EXPECT_EQ(wb.Memo1.Items(), o.log);
    EXPECT_EQ(wb.m3.Cell(0, 0), "old");
}

// 65536 x 65536 is 2^32 and -65536 x 32769 is -2147549184, both outside 32 bits; -2147483648 x -1
// is one above the largest. In the total cases the log stops after the first term's two lines:
// neither the second product nor its add is logged.
INSTANTIATE_TEST_SUITE_P(
    Product, OverflowingProduct,
    testing::Values(Overflow{{{"65536"}}, {{"65536"}}, "Integer overflow in 65536 x 65536", {"Now at row 0, col 0"}},
                    Overflow{{{"-65536"}}, {{"32769"}}, "Integer overflow in -65536 x 32769", {"Now at row 0, col 0"}},
                    Overflow{
                        {{"-2147483648"}}, {{"-1"}}, "Integer overflow in -2147483648 x -1", {"Now at row 0, col 0"}},
                    Overflow{{{"2147483647", "1"}},
                             {{"1"}, {"1"}},
                             "Integer overflow in the total 2147483647 + 1",
                             {"Now at row 0, col 0", "2147483647 x 1 = 2147483647",
                              "2147483647 added to total, which is now 2147483647"}},
                    Overflow{{{"-2147483648", "-1"}},
                             {{"1"}, {"1"}},
                             "Integer overflow in the total -2147483648 + -1",
                             {"Now at row 0, col 0", "-2147483648 x 1 = -2147483648",
                              "-2147483648 added to total, which is now -2147483648"}}));

// Two columns in m1 and two rows in m2 make the inner size 2: 9 cells x (2 x 2 + 3) = 63 lines.
TEST_F(WorkbenchTest, NarrowedMatricesUseOnlyTheirVisibleCells)
{
    Type(wb.cols1, "2");
    Type(wb.rows2, "2");
    wb.butGoClick();
    EXPECT_EQ(Read(wb.m3), (Matrix{{"25", "13", "14"}, {"11", "6", "6"}, {"18", "13", "8"}}));
    EXPECT_EQ(wb.Memo1.Count(), 63);
    EXPECT_EQ(wb.m1.Cell(2, 1), "4"); // hidden, kept, not read
    EXPECT_EQ(wb.m2.Cell(0, 2), "2");
}

// The 2 x 2 run logs 4 x 7 = 28 lines and rewrites only m3's top-left four cells; growing back to
// 3 x 3 shows the other five still holding the first run's values.
TEST_F(WorkbenchTest, SmallerProductLeavesTheRestOfTheResultForLater)
{
    wb.butGoClick();
    Dimensions(2, 2, 2, 2);
    wb.butGoClick();
    EXPECT_EQ(wb.Memo1.Count(), 2 * 2 * 7);
    EXPECT_EQ(Read(wb.m3), (Matrix{{"25", "13"}, {"11", "6"}}));
    Dimensions(3, 3, 3, 3);
    EXPECT_EQ(Read(wb.m3), (Matrix{{"25", "13", "14"}, {"11", "6", "10"}, {"20", "13", "9"}}));
}

// Entries from -999 to 999, from a fixed seed, are checked against sums taken in 64 bits. Nine
// terms of at most 998001 stay below 9 million, inside 32 bits, so no overflow stops the product.
// 81 cells x (2 x 9 + 3) = 1701 lines; the last block is 21 lines, with "Finished cell!" second
// from last.
TEST_F(WorkbenchTest, LargestProductMatchesAnIndependentSum)
{
    Dimensions(9, 9, 9, 9);
    std::mt19937 random(20000119);
    std::uniform_int_distribution<int> entry(-999, 999);
    std::int64_t a[9][9], b[9][9];
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            a[r][c] = entry(random);
            b[r][c] = entry(random);
            wb.m1.SetCell(c, r, std::to_string(a[r][c]));
            wb.m2.SetCell(c, r, std::to_string(b[r][c]));
        }
    wb.butGoClick();
    EXPECT_EQ(wb.Memo1.Count(), 1701);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            std::int64_t sum = 0;
            for (int k = 0; k < 9; ++k) sum += a[r][k] * b[k][c];
            EXPECT_EQ(wb.m3.Cell(c, r), std::to_string(sum)) << "cell " << c << ", " << r;
        }
    EXPECT_EQ(wb.Memo1.Items()[1701 - 2], "Finished cell!");
    EXPECT_EQ(wb.Memo1.Items()[1701 - 21], "Now at row 8, col 8");
}

// Double-clicking the log swaps MS Sans Serif and Courier New, and a Go in between does not
// disturb the swap. A face that is neither, as Arial here, stays as it is.
TEST_F(WorkbenchTest, FontToggleAlternatesBetweenTheTwoFaces)
{
    wb.Memo1DblClick();
    EXPECT_EQ(wb.Memo1.FontName(), "Courier New");
    wb.butGoClick();
    EXPECT_EQ(wb.Memo1.Count(), 81);
    wb.Memo1DblClick();
    EXPECT_EQ(wb.Memo1.FontName(), "MS Sans Serif");
    wb.Memo1.SetFontName("Arial");
    wb.Memo1DblClick();
    EXPECT_EQ(wb.Memo1.FontName(), "Arial");
}

} // namespace
