#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/StepMarks.h"

#include <functional>
#include <optional>
#include <random>
#include <regex>

using namespace brevanta;

namespace {

constexpr int kNone = LogStep::kNoTerm;
constexpr int kWhole = CellMark::kWhole;

// Reads a finished log back the way a student does, from its texts alone: a
// cell start names the result cell, the terms that follow count up from 0,
// a running total belongs to the term just before it, and the two closing
// lines to the cell. Each term's factors must be the entries of m1 and m2
// that the term number says, so the texts really are about those cells.
std::vector<LogStep> StepsReadFromTheTexts(const Workbench& wb)
{
    static const std::regex start("Now at row (\\d+), col (\\d+)");
    static const std::regex term("(-?\\d+) x (-?\\d+) = -?\\d+");
    static const std::regex total("-?\\d+ added to total, which is now -?\\d+");
    std::vector<LogStep> steps;
    std::optional<LogStep> cell;
    int nextTerm = 0;
    bool afterTerm = false;
    for (const std::string& line : wb.Memo1.Items()) {
        std::smatch m;
        if (std::regex_match(line, m, start)) {
            cell = LogStep{std::stoi(m[1]), std::stoi(m[2]), kNone};
            nextTerm = 0;
            steps.push_back(*cell);
        } else if (std::regex_match(line, m, term)) {
            EXPECT_TRUE(cell) << line;
            if (!cell) return steps;
            const LogStep step{cell->row, cell->col, nextTerm++};
            EXPECT_EQ(std::stoi(m[1]), std::stoi(wb.m1.Cell(step.term, step.row))) << line;
            EXPECT_EQ(std::stoi(m[2]), std::stoi(wb.m2.Cell(step.col, step.term))) << line;
            steps.push_back(step);
        } else if (std::regex_match(line, total)) {
            EXPECT_TRUE(afterTerm) << line;
            steps.push_back(steps.back());
        } else {
            EXPECT_TRUE(line == "Finished cell!" || line == "****************") << line;
            EXPECT_TRUE(cell) << line;
            if (!cell) return steps;
            steps.push_back(*cell);
        }
        afterTerm = std::regex_match(line, term);
    }
    return steps;
}

struct Product {
    const char* name;
    std::function<void(Workbench&)> setUp; // what the user does before "Do it!"
    int lines; // lines the log holds afterwards
    bool fails; // whether the product stops with an error
};

void PrintTo(const Product& product, std::ostream* out)
{
    *out << product.name;
}

class EveryLine : public WorkbenchTest, public testing::WithParamInterface<Product> { };

TEST_P(EveryLine, KnowsItsResultCellAndTerm)
{
    GetParam().setUp(wb);
    bool failed = false;
    try {
        wb.butGoClick();
    } catch (const Exception&) {
        failed = true;
    }
    EXPECT_EQ(failed, GetParam().fails);
    ASSERT_EQ(wb.Memo1.Count(), GetParam().lines);
    const std::vector<LogStep> expected = StepsReadFromTheTexts(wb);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(wb.Memo1.Count()));
    for (int i = 0; i < wb.Memo1.Count(); ++i) {
        const LogStep& got = wb.Memo1.Step(i);
        const LogStep& want = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(got, want) << "line " << i << " \"" << wb.Memo1.Items()[static_cast<std::size_t>(i)]
                             << "\": recorded (" << got.row << ", " << got.col << ", " << got.term << ")";
    }
}

// Sizes both matrices through their boxes, as the user does.
void Dimensions(Workbench& wb, int rows1, int cols1, int rows2, int cols2)
{
    wb.rows1.SetText(std::to_string(rows1));
    wb.cols1.SetText(std::to_string(cols1));
    wb.rows2.SetText(std::to_string(rows2));
    wb.cols2.SetText(std::to_string(cols2));
}

// Entries that differ from each other, so that a factor tells its cell.
void FillDistinct(Workbench& wb, int rows1, int cols1, int cols2)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> entry(-99, 99);
    for (int r = 0; r < rows1; ++r)
        for (int k = 0; k < cols1; ++k) wb.m1.SetCell(k, r, std::to_string(1000 * (r + 1) + 10 * k + 1));
    for (int k = 0; k < cols1; ++k)
        for (int c = 0; c < cols2; ++c) wb.m2.SetCell(c, k, std::to_string(entry(random)));
}

INSTANTIATE_TEST_SUITE_P(Product, EveryLine,
                         testing::Values(Product{"samples", [](Workbench&) {}, 81, false},
                                         Product{"two_by_four_times_four_by_three",
                                                 [](Workbench& wb) {
                                                     Dimensions(wb, 2, 4, 4, 3);
                                                     FillDistinct(wb, 2, 4, 3);
                                                 },
                                                 2 * 3 * (2 * 4 + 3), false},
                                         Product{"one_by_one",
                                                 [](Workbench& wb) {
                                                     Dimensions(wb, 1, 1, 1, 1);
                                                     wb.m1.SetCell(0, 0, "7");
                                                     wb.m2.SetCell(0, 0, "-3");
                                                 },
                                                 5, false},
                                         Product{"nine_by_nine",
                                                 [](Workbench& wb) {
                                                     Dimensions(wb, 9, 9, 9, 9);
                                                     FillDistinct(wb, 9, 9, 9);
                                                 },
                                                 1701, false},
                                         Product{"narrowed_grids",
                                                 [](Workbench& wb) {
                                                     wb.cols1.SetText("2");
                                                     wb.rows2.SetText("2");
                                                 },
                                                 63, false},
                                         // Cell (1, 2) of m2 emptied: the third term of result (0, 1) fails.
                                         Product{"stopped_by_a_bad_factor",
                                                 [](Workbench& wb) { wb.m2.SetCell(1, 2, ""); }, 9 + 1 + 2 * 2, true},
                                         // Row 0 is finished; the second term of result (1, 0) overflows.
                                         Product{"stopped_by_an_overflow",
                                                 [](Workbench& wb) { wb.m1.SetCell(1, 1, "2000000000"); },
                                                 3 * 9 + 1 + 2, true}),
                         [](const testing::TestParamInfo<Product>& info) { return std::string(info.param.name); });

TEST_F(WorkbenchTest, SelectedLineMarksTheCellsItIsAbout)
{
    wb.butGoClick();
    struct Case {
        int line;
        StepMarks marks;
    };
    // Lines 10 to 18 of the samples' log: result cell (0, 1).
    const Case cases[] = {
        {9, {CellMark{kWhole, 0}, CellMark{1, kWhole}, CellMark{1, 0}}}, // Now at row 0, col 1
        {10, {CellMark{0, 0}, CellMark{1, 0}, CellMark{1, 0}}}, // 2 x 4 = 8
        {13, {CellMark{1, 0}, CellMark{1, 1}, CellMark{1, 0}}}, // 5 added to total, ...
        {14, {CellMark{2, 0}, CellMark{1, 2}, CellMark{1, 0}}}, // 0 x 0 = 0
        {16, {CellMark{kWhole, 0}, CellMark{1, kWhole}, CellMark{1, 0}}}, // Finished cell!
        {17, {CellMark{kWhole, 0}, CellMark{1, kWhole}, CellMark{1, 0}}}, // the stars
        {54, {CellMark{kWhole, 2}, CellMark{0, kWhole}, CellMark{0, 2}}}, // Now at row 2, col 0
        {57, {CellMark{1, 2}, CellMark{0, 1}, CellMark{0, 2}}}, // 1 x 3 = 3
    };
    for (const Case& c : cases) {
        wb.Memo1.SetItemIndex(c.line);
        EXPECT_EQ(wb.Memo1.ItemIndex(), c.line);
        EXPECT_EQ(SelectedMarks(wb.Memo1), c.marks) << "line " << c.line << ": " << wb.Memo1.Items()[c.line];
    }
    EXPECT_EQ(wb.Memo1.Items()[57], "1 x 3 = 3");

    // A whole row or column covers every cell of it and nothing else.
    const CellMark row{kWhole, 2};
    EXPECT_TRUE(row.Covers(0, 2) && row.Covers(8, 2));
    EXPECT_FALSE(row.Covers(2, 0) || row.Covers(2, 1));
    const CellMark column{1, kWhole};
    EXPECT_TRUE(column.Covers(1, 0) && column.Covers(1, 8));
    EXPECT_FALSE(column.Covers(0, 1) || column.Covers(2, 1));
    EXPECT_FALSE((CellMark{1, 0}.Covers(0, 1)));
}

TEST_F(WorkbenchTest, SelectingALineChangesNothingElse)
{
    wb.butGoClick();
    wb.m1.SetCurrent(2, 1);
    const Matrix m1 = Read(wb.m1), m2 = Read(wb.m2), m3 = Read(wb.m3);
    wb.Memo1.SetItemIndex(40);
    EXPECT_EQ(Read(wb.m1), m1);
    EXPECT_EQ(Read(wb.m2), m2);
    EXPECT_EQ(Read(wb.m3), m3);
    EXPECT_EQ(wb.m1.Col(), 2);
    EXPECT_EQ(wb.m1.Row(), 1);
    EXPECT_EQ(wb.Memo1.Count(), 81);
}

TEST_F(WorkbenchTest, NothingIsMarkedWithoutASelectedLine)
{
    EXPECT_EQ(SelectedMarks(wb.Memo1), StepMarks{});
    wb.butGoClick();
    EXPECT_EQ(wb.Memo1.ItemIndex(), StepLog::kNoItem);
    EXPECT_EQ(SelectedMarks(wb.Memo1), StepMarks{});
    for (const int outside : {-1, 81, 1000}) {
        wb.Memo1.SetItemIndex(3);
        wb.Memo1.SetItemIndex(outside);
        EXPECT_EQ(wb.Memo1.ItemIndex(), StepLog::kNoItem);
        EXPECT_EQ(SelectedMarks(wb.Memo1), StepMarks{});
    }
}

TEST_F(WorkbenchTest, EmptyingTheLogForgetsItsStepsAndItsSelection)
{
    wb.butGoClick();
    int changes = 0;
    wb.Memo1.ItemIndexChanged.Connect([&] { ++changes; });
    wb.Memo1.SetItemIndex(80);
    EXPECT_EQ(changes, 1);
    wb.Memo1.SetItemIndex(80);
    EXPECT_EQ(changes, 1);

    Dimensions(1, 1, 1, 1);
    wb.butGoClick();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(wb.Memo1.ItemIndex(), StepLog::kNoItem);
    EXPECT_EQ(SelectedMarks(wb.Memo1), StepMarks{});
    ASSERT_EQ(wb.Memo1.Count(), 5);
    const std::vector<LogStep> steps{{0, 0, kNone}, {0, 0, 0}, {0, 0, 0}, {0, 0, kNone}, {0, 0, kNone}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(wb.Memo1.Step(i), steps[static_cast<std::size_t>(i)]) << i;

    // A product that fails on its first term leaves one line and its step.
    wb.Memo1.SetItemIndex(2);
    wb.m1.SetCell(0, 0, "x");
    EXPECT_THROW(wb.butGoClick(), EConvertError);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(wb.Memo1.ItemIndex(), StepLog::kNoItem);
    ASSERT_EQ(wb.Memo1.Count(), 1);
    EXPECT_EQ(wb.Memo1.Step(0), (LogStep{0, 0, kNone}));
}

// The log's lines count from 0; what the program adds counts from 1, as
// the grids do, so "Now at row 1, col 2" leads to row 2, column 3.
TEST(StepDescription, NamesTheCellsAsTheGridsNumberThem)
{
    EXPECT_EQ(DescribeStep({1, 2, kNone}), "row 2 of matrix 1 times column 3 of matrix 2, result row 2, column 3");
    EXPECT_EQ(DescribeStep({0, 2, 1}),
              "row 1, column 2 of matrix 1 times row 2, column 3 of matrix 2, result row 1, column 3");
    EXPECT_EQ(DescribeStep({8, 0, 8}),
              "row 9, column 9 of matrix 1 times row 9, column 1 of matrix 2, result row 9, column 1");
}

} // namespace
