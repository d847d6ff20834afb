#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/Spoken.h"
#include "workbench/TaskCode.h"
#include "workbench/practice/Practice.h"
#include "workbench/transfer/MatrixText.h"
#include "workbench/transfer/PasteMatrix.h"

#include <functional>

using namespace brevanta;

namespace {

const std::string kCan =
    "These numbers are equal, the matrices can be multiplied. The resulting Matrix will have these dimensions";
const std::string kCannot =
    "These numbers are not equal, the matrices can not be multiplied. Multiplication is impossible. Do it! is "
    "unavailable.";

// Box texts typed one after another, and after each: whether the verdict
// flipped, and if so what is announced.
struct Flips {
    std::string name;
    std::vector<std::pair<char, std::string>> steps; // 'C' cols1, 'r' rows2, 'R' rows1, 'c' cols2
    std::vector<std::string> heard; // per step: the announcement, or "" for none
};

class VerdictFlips : public WorkbenchTest, public testing::WithParamInterface<Flips> { };

TEST_P(VerdictFlips, AreAnnouncedOnceAndOnlyWhenTheVerdictChanges)
{
    std::vector<std::string> heard;
    int raised = 0;
    wb.VerdictChanged.Connect([&] { ++raised; });
    for (const auto& [box, text] : GetParam().steps) {
        raised = 0;
        DimensionBox& target = box == 'C' ? wb.cols1 : box == 'r' ? wb.rows2 : box == 'R' ? wb.rows1 : wb.cols2;
        try {
            Type(target, text);
        } catch (const Exception&) {
        }
        ASSERT_LE(raised, 1);
        heard.push_back(raised ? VerdictAnnouncement(wb) : "");
    }
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Spoken, VerdictFlips,
                         testing::Values(Flips{"flip_and_back",
                                               {{'C', "4"}, {'C', "5"}, {'C', "3"}},
                                               {kCannot, "", kCan + ": 3 by 3. Do it! is available."}},
                                         // The outer dimensions change the result's size, not the verdict.
                                         Flips{"outer_sizes_stay_silent", {{'R', "2"}, {'c', "5"}}, {"", ""}},
                                         // Both sides moved together: equal again without a flip in between.
                                         Flips{"other_side_restores",
                                               {{'r', "7"}, {'C', "7"}},
                                               {kCannot, kCan + ": 3 by 3. Do it! is available."}},
                                         // A text that is no number changes nothing, so says nothing.
                                         Flips{"bad_text_is_silent", {{'C', ""}, {'C', "x"}}, {"", ""}}),
                         [](const auto& info) { return info.param.name; });

// A feature that sets several boxes at once is heard once, with the verdict
// and sizes it ends with, although the boxes it sets one after another may
// flip the verdict on the way.
struct SetAtOnce {
    std::string name;
    std::function<void(Workbench&)> before;
    std::function<void(Workbench&)> act;
    std::vector<std::string> heard;
    friend void PrintTo(const SetAtOnce& c, std::ostream* os) { *os << c.name; }
};

class SizesSetAtOnce : public WorkbenchTest, public testing::WithParamInterface<SetAtOnce> { };

TEST_P(SizesSetAtOnce, AreHeardOnceWithTheFinalVerdict)
{
    if (GetParam().before) GetParam().before(wb);
    std::vector<std::string> heard;
    wb.VerdictChanged.Connect([&] { heard.push_back(VerdictAnnouncement(wb)); });
    GetParam().act(wb);
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Spoken, SizesSetAtOnce,
    testing::Values(
        // 3 by 2 times 2 by 1 over the 3 by 3 matrices: its first inner box
        // disagrees with the main window's other one until the second is set.
        SetAtOnce{"steps_of_a_task_with_another_inner_size",
                  {},
                  [](Workbench& wb) { ShowTaskSteps(wb, MakeTask(DecodeTaskCode("24E8K2DD")), 0, 0); },
                  {kCan + ": 3 by 1. Do it! is available."}},
        // The rows of matrix 2 flip the verdict before its columns set the
        // result's width.
        SetAtOnce{"paste_whose_rows_flip_the_verdict",
                  [](Workbench& wb) { wb.cols1.SetText("2"); },
                  [](Workbench& wb) { PasteMatrix(wb, wb.m2, ReadMatrixText("1 2 3 4\n5 6 7 8")); },
                  {kCan + ": 3 by 4. Do it! is available."}},
        SetAtOnce{"paste_that_keeps_the_verdict",
                  {},
                  [](Workbench& wb) { PasteMatrix(wb, wb.m1, ReadMatrixText("1 2 3\n4 5 6")); },
                  {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WorkbenchTest, ProductIsAnnouncedOnlyWhenItSucceeds)
{
    int done = 0;
    wb.ProductDone.Connect([&] { ++done; });
    Type(wb.cols2, "2");
    wb.butGoClick();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ProductAnnouncement(wb), "Result 3 by 2 ready, 54 lines in the log");
    wb.m2.SetCell(1, 0, "-");
    EXPECT_THROW(wb.butGoClick(), EConvertError);
    EXPECT_EQ(done, 1);
}

TEST(SpokenWords, CountCellsFromOne)
{
    EXPECT_EQ(SpokenCell("5", 2, 1), "5, row 2, column 3");
    EXPECT_EQ(SpokenCell("", 0, 0), "blank, row 1, column 1");
    EXPECT_EQ(SpokenCell("-", 8, 8), "-, row 9, column 9");
    EXPECT_EQ(FailedCellWords({2, 2, 0}), "Matrix 2, row 1, column 3");
    EXPECT_EQ(FailedCellWords({1, 0, 8}), "Matrix 1, row 9, column 1");
    EXPECT_EQ(EditorName("Matrix 2", 0, 3), "Matrix 2, row 4, column 1");
    EXPECT_EQ(EditorName("", 8, 0), "Cell, row 1, column 9");
    EXPECT_EQ(RowHeading(0) + " " + ColumnHeading(8), "Row 1 Column 9");
}

TEST(SpokenWords, AboutWindowIsReadAsSentencesWithItsLineBreaksRunTogether)
{
    EXPECT_EQ(AboutDescription({"Brevanta 1.0", "By Tolvey", "Multiplies. \nWritten  for\tclass \n", "2000"}),
              "Brevanta 1.0. By Tolvey. Multiplies. Written for class. 2000.");
}

TEST(SpokenWords, SayTheSeparatorInWordsAndEveryOtherLineAsItIs)
{
    EXPECT_EQ(SpokenLogLine("****************"), "Separator");
    for (const char* line : {"Now at row 0, col 0", "2 x 5 = 10", "Finished cell!", "***"})
        EXPECT_EQ(SpokenLogLine(line), line);
}

} // namespace
