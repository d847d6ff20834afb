/*
 * These tests cover what typing into the four size boxes does to the size labels r1, c1, r2 and
 * c2, the sizes of the three grids, the two verdict captions and whether butGo is enabled.
 * DimensionChange replays a table of box edits from the three-by-three start and checks the whole
 * outcome after the last one. FailedDimensionChange types texts that do not convert into each box
 * and checks that only the box text changes. A last test checks that cells hidden by shrinking
 * come back when the grids grow again.
 */
#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"

using namespace brevanta;

namespace {

// The captions are compared word for word with what the workbench shows.
const std::string kEqual = "These numbers are equal, the matrices can be multiplied";
const std::string kResult = "The resulting Matrix will have these dimensions";
const std::string kNotEqual = "These numbers are not equal, the matrices can not be multiplied";
const std::string kImpossible = "Multiplication is impossible";

// A sequence of box texts and the whole visible outcome after the last one.
struct Scenario {
    std::string name;
    // Steps are typed in order, and only the state after the last one is checked.
    std::vector<std::pair<char, std::string>> steps; // box ('R','C','r','c' = rows1, cols1, rows2, cols2), text
    std::string r1, c1, r2, c2;
    // The expected m3 size follows rows1 and cols2 even when the product is impossible.
    int m1Rows, m1Cols, m2Rows, m2Cols, m3Rows, m3Cols;
    // Whether cols1 and rows2, as typed, are equal: this decides both captions and butGo.
    bool compatible;
};

class DimensionChange : public WorkbenchTest, public testing::WithParamInterface<Scenario> {
protected:
    // Any letter other than 'R', 'C' and 'r' picks cols2.
    DimensionBox& Box(char which)
    {
        switch (which) {
        case 'R':
            return wb.rows1;
        case 'C':
            return wb.cols1;
        case 'r':
            return wb.rows2;
        default:
            return wb.cols2;
        }
    }
};

TEST_P(DimensionChange, KeepsLabelsGridsAndVerdictInLine)
{
    const auto& s = GetParam();
    for (const auto& [box, text] : s.steps) Type(Box(box), text);
    EXPECT_EQ(wb.r1.Caption(), s.r1);
    EXPECT_EQ(wb.c1.Caption(), s.c1);
    EXPECT_EQ(wb.r2.Caption(), s.r2);
    EXPECT_EQ(wb.c2.Caption(), s.c2);
    EXPECT_EQ(wb.m1.RowCount(), s.m1Rows);
    EXPECT_EQ(wb.m1.ColCount(), s.m1Cols);
    EXPECT_EQ(wb.m2.RowCount(), s.m2Rows);
    EXPECT_EQ(wb.m2.ColCount(), s.m2Cols);
    EXPECT_EQ(wb.m3.RowCount(), s.m3Rows);
    EXPECT_EQ(wb.m3.ColCount(), s.m3Cols);
    EXPECT_EQ(wb.stat1.Caption(), s.compatible ? kEqual : kNotEqual);
    EXPECT_EQ(wb.stat2.Caption(), s.compatible ? kResult : kImpossible);
    EXPECT_EQ(wb.butGo.Enabled(), s.compatible);
}

// A zero is shown in the label while the grid keeps at least one row or column, as in ZeroRows,
// where m1 and m3 show one row. The verdict compares the typed numbers, not the grids. So zero
// against zero is compatible and zero against one is not, though both grids show one. Each
// scenario's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Dimensions, DimensionChange,
    testing::Values(Scenario{"RowsOfMatrix1", {{'R', "5"}}, "5", "3", "3", "3", 5, 3, 3, 3, 5, 3, true},
                    Scenario{"InnerMismatch", {{'C', "4"}}, "3", "4", "3", "3", 3, 4, 3, 3, 3, 3, false},
                    Scenario{"InnerMatchAgain", {{'C', "4"}, {'r', "4"}}, "3", "4", "4", "3", 3, 4, 4, 3, 3, 3, true},
                    Scenario{"ColumnsOfMatrix2", {{'c', "7"}}, "3", "3", "3", "7", 3, 3, 3, 7, 3, 7, true},
                    Scenario{"ZeroRows", {{'R', "0"}}, "0", "3", "3", "3", 1, 3, 3, 3, 1, 3, true},
                    Scenario{"ZeroAgainstOne", {{'r', "1"}, {'C', "0"}}, "3", "0", "1", "3", 3, 1, 1, 3, 3, 3, false},
                    Scenario{"ZeroAgainstZero", {{'C', "0"}, {'r', "0"}}, "3", "0", "0", "3", 3, 1, 1, 3, 3, 3, true},
                    Scenario{"ResultFollowsWhileImpossible",
                             {{'C', "5"}, {'R', "2"}, {'c', "9"}},
                             "2",
                             "5",
                             "3",
                             "9",
                             2,
                             5,
                             3,
                             9,
                             2,
                             9,
                             false},
                    Scenario{"SameDigitAgain", {{'R', "3"}, {'c', "3"}}, "3", "3", "3", "3", 3, 3, 3, 3, 3, 3, true},
                    Scenario{"NineByNine",
                             {{'R', "9"}, {'C', "9"}, {'r', "9"}, {'c', "9"}},
                             "9",
                             "9",
                             "9",
                             "9",
                             9,
                             9,
                             9,
                             9,
                             9,
                             9,
                             true}),
    [](const auto& info) { return info.param.name; });

struct BadText {
    std::string name;
    std::string text;
};

class FailedDimensionChange : public WorkbenchTest, public testing::WithParamInterface<BadText> { };

TEST_P(FailedDimensionChange, ChangesNothingButTheBox)
{
    // Making cols1 4 against rows2 3 first puts the verdict at not equal, so a check wrongly run
    // on a refused text would flip it.
    Type(wb.cols1, "4"); // not equal, so a wrongly run check would show
    for (DimensionBox* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) {
        // Each box must refuse the text with an EConvertError whose message quotes it, and FAIL
        // marks a text that was accepted.
        try {
            Type(*box, GetParam().text);
            FAIL() << "accepted '" << GetParam().text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + GetParam().text + "' is not a valid integer value");
        }
        // The box keeps the refused text even though nothing else follows it.
        EXPECT_EQ(box->Text(), GetParam().text);
    }
    // All four labels and the grids keep the values from before the bad texts, c1 still 4.
    EXPECT_EQ(wb.r1.Caption(), "3");
    EXPECT_EQ(wb.c1.Caption(), "4");
    EXPECT_EQ(wb.r2.Caption(), "3");
    EXPECT_EQ(wb.c2.Caption(), "3");
    EXPECT_EQ(wb.m1.ColCount(), 4);
    EXPECT_EQ(wb.m2.ColCount(), 3);
    EXPECT_EQ(wb.m3.RowCount(), 3);
    EXPECT_EQ(wb.stat1.Caption(), kNotEqual);
    EXPECT_FALSE(wb.butGo.Enabled());

    // While the other three boxes still hold bad texts, a good text in cols2 updates its label and
    // m3 on its own.
    Type(wb.cols2, "2"); // the next good change brings box and label in line
    EXPECT_EQ(wb.c2.Caption(), "2");
    EXPECT_EQ(wb.m3.ColCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, FailedDimensionChange,
                         testing::Values(BadText{"Empty", ""}, BadText{"Letter", "x"}, BadText{"Minus", "-"},
                                         BadText{"Markup", "<i>"}),
                         [](const auto& info) { return info.param.name; });

// Shrinking hides cells without dropping them. Rows1 at 2 and back to 3 brings back both the
// product and the sample, and so does taking cols1 and rows2 down to 1 and back. A fourth column
// of m3 that never held anything shows empty.
TEST_F(WorkbenchTest, HiddenCellsComeBackWhenTheGridsGrowAgain)
{
    wb.butGoClick();
    Type(wb.rows1, "2");
    EXPECT_EQ(wb.m3.RowCount(), 2);
    Type(wb.rows1, "3");
    EXPECT_EQ(Read(wb.m3), kSampleProduct);
    EXPECT_EQ(Read(wb.m1), kSample1);

    Type(wb.cols1, "1");
    Type(wb.rows2, "1");
    Type(wb.cols1, "3");
    Type(wb.rows2, "3");
    EXPECT_EQ(Read(wb.m1), kSample1);
    EXPECT_EQ(Read(wb.m2), kSample2);

    Type(wb.cols2, "4");
    EXPECT_EQ(Read(wb.m3), (Matrix{{"25", "13", "14", ""}, {"19", "6", "10", ""}, {"20", "13", "9", ""}}));
}

} // namespace
