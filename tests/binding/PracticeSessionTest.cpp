// Practice as the page drives it: a task, the student's product checked cell
// by cell, a code refused or opened, the key filter of the grids, and "Show
// the steps" into the page's workbench as one step of its history.
#include "web/binding/PracticeSession.h"

#include "workbench/history/History.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevanta::web {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The task 22D6VY8Q: 2 x 3 times 3 x 2, entries -9 to 9.
//   -9  5  4     -2 -7      -46 86
//    5 -7  7  x  -8 -1  =     4 21
//                -6  7
constexpr const char* kCode = "22D6VY8Q";
const Rows kFactor1 = {{"-9", "5", "4"}, {"5", "-7", "7"}};
const Rows kFactor2 = {{"-2", "-7"}, {"-8", "-1"}, {"-6", "7"}};

class PracticeSessionTest : public testing::Test {
protected:
    // The product typed cell by cell, as the page sends each cell's text.
    void Type(const Rows& rows)
    {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                ASSERT_EQ(practice.SetCellText(c, r, rows[r][c]).error, "");
    }

    PageSession page;
    PracticeSession practice{page, [] { return std::uint64_t{42}; }};
};

TEST_F(PracticeSessionTest, ATaskDoneWithOneWrongCellIsMarkedSaidScoredAndShownInTheMainWindow)
{
    Outcome outcome = practice.OpenCode(kCode);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"Task 22D6VY8Q opened."});
    PracticeView view = practice.View();
    EXPECT_EQ(std::tuple(view.rows1, view.inner, view.cols2, view.range), std::tuple(2, 3, 2, 1));
    EXPECT_EQ(view.codeLine, "Task code: 22D6VY8Q");
    EXPECT_EQ(view.verdict, "");
    EXPECT_FALSE(view.showStepsEnabled);
    EXPECT_EQ(practice.Grid("factor1").grid.cells, kFactor1);
    EXPECT_EQ(practice.Grid("factor2").grid.cells, kFactor2);
    EXPECT_EQ(practice.Grid("factor2").grid.cellNames[2][1], "7, row 3, column 2");
    EXPECT_EQ(practice.Grid("factor1").grid.editorName, "");
    EXPECT_EQ(practice.Grid("answer").grid.cells, (Rows{{"", ""}, {"", ""}}));

    // 5 where 4 is right.
    Type({{"-46", "86"}, {"5", "21"}});
    ASSERT_EQ(practice.SetCurrentCell("answer", 0, 1).error, "");
    outcome = practice.Check();
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.announcements,
              std::vector<std::string>{"3 of 4 cells right. Wrong: row 2, column 1. Score: 0 of 1 task solved."});
    view = practice.View();
    EXPECT_EQ(view.verdict, "3 of 4 cells right");
    EXPECT_EQ(view.wrongCells, "Wrong: row 2, column 1.");
    EXPECT_EQ(view.score, "Score: 0 of 1 task solved");
    EXPECT_TRUE(view.showStepsEnabled);
    const PracticeGridView answer = practice.Grid("answer");
    EXPECT_EQ(answer.marks, (Rows{{"right", "right"}, {"wrong", "right"}}));
    EXPECT_EQ(answer.notes, (Rows{{"right", "right"}, {"wrong", "right"}}));
    EXPECT_EQ(answer.grid.cells, (Rows{{"-46", "86"}, {"5", "21"}})); // as typed
    EXPECT_EQ(answer.grid.editorName, "Your product, row 2, column 1");

    // Show the steps: the task in the main window, multiplied, the line of
    // the wrong cell selected and its cells marked.
    History history(page.State());
    outcome = practice.ShowSteps();
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"Result 2 by 2 ready, 36 lines in the log"});
    for (const auto& [box, text] : {std::pair{"rows1", "2"}, {"cols1", "3"}, {"rows2", "3"}, {"cols2", "2"}})
        EXPECT_EQ(page.Box(box).text, text) << box;
    EXPECT_EQ(page.Grid("m1").cells, kFactor1);
    EXPECT_EQ(page.Grid("m2").cells, kFactor2);
    EXPECT_EQ(page.Grid("m3").cells, (Rows{{"-46", "86"}, {"4", "21"}}));
    const LogView log = page.Log();
    ASSERT_GE(log.selected, 0);
    EXPECT_EQ(page.LogLines()[static_cast<std::size_t>(log.selected)].text, "Now at row 1, col 0");
    EXPECT_EQ(page.Grid("m1").mark, (CellMark{-1, 1}));
    EXPECT_EQ(page.Grid("m2").mark, (CellMark{0, -1}));
    EXPECT_EQ(page.Grid("m3").mark, (CellMark{0, 1}));
    // The practice window keeps its task, the product and the check.
    EXPECT_EQ(practice.View().code, kCode);
    EXPECT_EQ(practice.Grid("answer").marks[1][0], "wrong");

    // One step of the history: Undo brings the start-up matrices back.
    EXPECT_EQ(history.UndoStep(), UserStepName::ShowTheSteps);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(page.Grid("m1").cells, (Rows{{"2", "5", "0"}, {"1", "2", "4"}, {"3", "1", "1"}}));
    EXPECT_EQ(page.Box("cols2").text, "3");
    EXPECT_FALSE(history.UndoStep());
}

TEST_F(PracticeSessionTest, ShowTheStepsDoesNothingWithoutAWrongCellToShow)
{
    ASSERT_EQ(practice.OpenCode(kCode).error, "");
    // Before any check.
    Outcome outcome = practice.ShowSteps();
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.announcements.empty());
    EXPECT_EQ(page.Log().count, 0);

    // All right: solved, said plainly, and nothing to show.
    Type({{"-46", "86"}, {"4", "21"}});
    outcome = practice.Check();
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"All 4 cells right. Score: 1 of 1 task solved."});
    EXPECT_FALSE(practice.View().showStepsEnabled);
    EXPECT_EQ(practice.View().wrongCells, "");
    EXPECT_TRUE(practice.ShowSteps().announcements.empty());
    EXPECT_EQ(page.Log().count, 0);
    EXPECT_EQ(page.Box("rows1").text, "3");
}

TEST_F(PracticeSessionTest, AChangedCellLosesItsMarkAndTheOthersKeepTheirs)
{
    ASSERT_EQ(practice.OpenCode(kCode).error, "");
    Type({{"-46", "86"}, {"4", "20"}});
    ASSERT_EQ(practice.Check().error, "");
    ASSERT_EQ(practice.Grid("answer").marks[1][1], "wrong");
    ASSERT_EQ(practice.SetCellText(1, 1, "21").error, "");
    const PracticeGridView answer = practice.Grid("answer");
    EXPECT_EQ(answer.marks, (Rows{{"right", "right"}, {"right", ""}}));
    EXPECT_EQ(answer.notes[1][1], "");
    // The verdict line stays the last check's until the next.
    EXPECT_EQ(practice.View().verdict, "3 of 4 cells right");
}

TEST_F(PracticeSessionTest, ACodeThatOpensNoTaskIsSaidBesideTheEntryAndChangesNothing)
{
    const std::string before = practice.View().code;
    Type({{"7"}});
    Outcome outcome = practice.OpenCode("22D6VY8R");
    EXPECT_EQ(outcome.error, "");
    const std::string refusal = "This task code has a mistake: a character is mistyped or two are swapped.";
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{refusal});
    EXPECT_EQ(practice.View().codeMessage, refusal);
    EXPECT_EQ(practice.View().code, before);
    EXPECT_EQ(practice.Grid("answer").grid.cells[0][0], "7");

    // A good code, in lower case with spaces around, opens its task and
    // takes the message away; the product is emptied.
    const std::uint32_t task = practice.View().task;
    outcome = practice.OpenCode(" 22d6vy8q ");
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"Task 22D6VY8Q opened."});
    EXPECT_EQ(practice.View().codeMessage, "");
    EXPECT_GT(practice.View().task, task);
    EXPECT_EQ(practice.Grid("answer").grid.cells, (Rows{{"", ""}, {"", ""}}));
}

TEST_F(PracticeSessionTest, ANewTaskTakesItsSizesAndRangeAndEmptiesTheProduct)
{
    ASSERT_EQ(practice.OpenCode("2222").error, ""); // refused: a message to take away
    ASSERT_FALSE(practice.View().codeMessage.empty());
    Type({{"1", "2", "3"}});
    const Outcome outcome = practice.NewTask(4, 1, 5, 2);
    EXPECT_EQ(outcome.error, "");
    const PracticeView view = practice.View();
    EXPECT_EQ(std::tuple(view.rows1, view.inner, view.cols2, view.range), std::tuple(4, 1, 5, 2));
    EXPECT_EQ(outcome.announcements,
              std::vector<std::string>{"New task, code " + view.code
                                       + ": matrix 1 has 4 rows and 1 columns, matrix 2 "
                                         "has 1 rows and 5 columns."});
    EXPECT_EQ(view.codeMessage, "");
    EXPECT_EQ(view.score, "Score: 0 of 0 tasks solved");
    const GridView factor1 = practice.Grid("factor1").grid;
    EXPECT_EQ(std::tuple(factor1.rows, factor1.cols), std::tuple(4, 1));
    for (const auto& row : practice.Grid("factor2").grid.cells)
        for (const std::string& entry : row) EXPECT_TRUE(std::stoi(entry) >= -99 && std::stoi(entry) <= 99) << entry;
    const GridView answer = practice.Grid("answer").grid;
    EXPECT_EQ(std::tuple(answer.rows, answer.cols), std::tuple(4, 5));
    EXPECT_EQ(answer.cells[0][0], "");

    // A size or a range the window does not offer is a fault of the caller:
    // reported, and the task stays.
    for (const auto& [rows1, inner, cols2, range] :
         {std::tuple(2, 2, 2, 3), std::tuple(2, 2, 2, -1), std::tuple(0, 2, 2, 0), std::tuple(2, 10, 2, 0)}) {
        EXPECT_NE(practice.NewTask(rows1, inner, cols2, range).error, "") << rows1 << inner << cols2 << range;
        EXPECT_EQ(practice.View().code, view.code);
    }
}

TEST_F(PracticeSessionTest, TheProductTakesWhatTheMatricesTakeAndTheFactorsNothing)
{
    const auto verdict = [&](const char* grid, const char* key) {
        const KeyVerdict v = practice.KeyPress(grid, key, false, false);
        return std::tuple(v.typed, v.kept);
    };
    EXPECT_EQ(verdict("answer", "7"), std::tuple(true, true));
    EXPECT_EQ(verdict("answer", "-"), std::tuple(true, true));
    EXPECT_EQ(verdict("answer", "a"), std::tuple(true, false));
    EXPECT_EQ(verdict("answer", "Backspace"), std::tuple(true, false));
    EXPECT_EQ(verdict("factor1", "7"), std::tuple(true, false));
    EXPECT_EQ(verdict("factor2", "-"), std::tuple(true, false));
    EXPECT_EQ(verdict("answer", "ArrowLeft"), std::tuple(false, false));
    EXPECT_EQ(verdict("result", "7"), std::tuple(true, false));
    // Ctrl+V pastes nothing into a cell, as in the main window.
    EXPECT_FALSE(practice.KeyPress("answer", "v", true, false).kept);
}

TEST_F(PracticeSessionTest, ACallOutsideTheGridsIsReportedNotThrown)
{
    EXPECT_NE(practice.SetCellText(3, 0, "1").error, "");
    EXPECT_NE(practice.SetCurrentCell("m1", 0, 0).error, "");
    EXPECT_THROW(practice.Grid("m1"), std::invalid_argument);
}

} // namespace
} // namespace brevanta::web
