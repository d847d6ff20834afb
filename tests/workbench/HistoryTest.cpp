// The undo history's rules, on the workbench without any window.
#include "workbench/history/History.h"
#include "workbench/history/SpokenHistory.h"

#include "workbench/Exceptions.h"
#include "workbench/TaskCode.h"
#include "workbench/practice/Practice.h"
#include "workbench/transfer/PasteMatrix.h"

#include "WorkbenchFixture.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace brevanta;

namespace {

// Typing into a cell of matrix 1 or 2, a step as the window makes it.
void TypeIn(Workbench& wb, int matrix, int col, int row, const std::string& text)
{
    // Any matrix number other than 1 means m2.
    MatrixGrid& grid = matrix == 1 ? wb.m1 : wb.m2;
    // The cell is made current first, as in the window. Moving the current cell is what ends a run
    // of typing, as MovingAwayAndBackEndsTheStep shows.
    grid.SetCurrent(col, row);
    // The step lasts until the function returns, so the SetCell below is recorded inside it.
    const UserStep step(wb, CellEditStep(matrix, CellEdit::Typing));
    grid.SetCell(col, row, text);
}

class HistoryTest : public WorkbenchTest {
protected:
    HistoryTest()
    {
        // Every VerdictChanged is counted, and every HistoryMove the history reports is kept for
        // the tests to inspect.
        wb.VerdictChanged.Connect([this] { ++verdicts; });
        history.Moved.Connect([this](const HistoryMove& move) { moves.push_back(move); });
    }

    // What the user does, each as the window makes it a step.
    void TypeIn(int matrix, int col, int row, const std::string& text) { ::TypeIn(wb, matrix, col, row, text); }
    // The caller names the step. A text that does not convert is swallowed here but still leaves
    // the box changed inside the step.
    void Box(DimensionBox& box, UserStepName name, const std::string& text)
    {
        const UserStep step(wb, name);
        try {
            box.SetText(text);
        } catch (const EConvertError&) {
            // The window reports it; the box keeps the text all the same.
        }
    }
    // PasteMatrix makes its own step with no UserStep around it, as the paste test's UndoStep
    // shows.
    void Paste(MatrixGrid& grid, const Matrix& m) { PasteMatrix(wb, grid, m); }

    // Undo is called until it returns false, and the count of successful undos is returned.
    int UndoAll()
    {
        int steps = 0;
        while (history.Undo()) ++steps;
        return steps;
    }

    // As a member it is built after the WorkbenchTest base, so the workbench it is given already
    // exists.
    History history{wb};
    int verdicts = 0;
    std::vector<HistoryMove> moves;
};

// How many steps each way of typing makes, and that undoing them all brings
// back the start.
struct TypingCase {
    const char* name;
    std::function<void(Workbench&)> typing;
    // The number of undos expected before the start comes back.
    int steps;
};

class HistoryTypingTest : public HistoryTest, public testing::WithParamInterface<TypingCase> { };

TEST_P(HistoryTypingTest, MakesSteps)
{
    const Snapshot start = TakeSnapshot(wb);
    GetParam().typing(wb);
    EXPECT_EQ(UndoAll(), GetParam().steps);
    EXPECT_EQ(TakeSnapshot(wb), start);
}

INSTANTIATE_TEST_SUITE_P(Rules, HistoryTypingTest,
                         testing::Values(TypingCase{"OnInOneCellIsOneStep",
                                                    [](Workbench& wb) {
                                                        // Four edits of the same cell join one step.
                                                        for (const char* text : {"1", "12", "123", "12"})
                                                            TypeIn(wb, 1, 0, 0, text);
                                                    },
                                                    1},
                                         TypingCase{"AnotherCellIsAnotherStep",
                                                    [](Workbench& wb) {
                                                        TypeIn(wb, 1, 0, 0, "7");
                                                        TypeIn(wb, 1, 1, 0, "8");
                                                        TypeIn(wb, 1, 1, 0, "89");
                                                    },
                                                    2},
                                         TypingCase{"TheSamePlaceInTheOtherMatrixIsAnotherStep",
                                                    [](Workbench& wb) {
                                                        TypeIn(wb, 1, 0, 0, "7");
                                                        TypeIn(wb, 2, 0, 0, "7");
                                                    },
                                                    2},
                                         TypingCase{"MovingAwayAndBackEndsTheStep",
                                                    [](Workbench& wb) {
                                                        TypeIn(wb, 1, 0, 0, "7");
                                                        wb.m1.SetCurrent(1, 1);
                                                        TypeIn(wb, 1, 0, 0, "78");
                                                    },
                                                    2},
                                         TypingCase{"AnotherStepBetweenEndsIt",
                                                    [](Workbench& wb) {
                                                        TypeIn(wb, 1, 0, 0, "7");
                                                        PasteMatrix(wb, wb.m2, {{"1"}});
                                                        // The paste between the two edits of the same cell
                                                        // closes the first typing step, so the total is
                                                        // three.
                                                        TypeIn(wb, 1, 0, 0, "78");
                                                    },
                                                    3},
                                         TypingCase{"TypingBackWhatTheCellHeldLeavesNoStep",
                                                    [](Workbench& wb) {
                                                        // The cell held "2" at the start, so the two joined
                                                        // edits end where they began and the step is
                                                        // dropped.
                                                        TypeIn(wb, 1, 0, 0, "");
                                                        TypeIn(wb, 1, 0, 0, "2");
                                                    },
                                                    0},
                                         TypingCase{"TypingThatChangesNothingIsNoStep",
                                                    [](Workbench& wb) { TypeIn(wb, 2, 2, 2, "1"); }, 0}),
                         [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// Rows1 at 2, typing "9" at column 1 of row 0, then cols1 at 1. The first undo restores three
// columns, the typed "9" and two rows. Three undos reach the start, and redoing all returns to the
// end, where the "9" sits hidden but kept.
TEST_F(HistoryTest, UndoAndRedoAcrossAResizeThatHidCells)
{
    const Snapshot start = TakeSnapshot(wb);
    Box(wb.rows1, UserStepName::Rows1Change, "2"); // the sample's last row hidden
    TypeIn(1, 1, 0, "9");
    Box(wb.cols1, UserStepName::Cols1Change, "1"); // and its last two columns
    const Snapshot end = TakeSnapshot(wb);
    EXPECT_EQ(history.UndoStep(), UserStepName::Cols1Change);

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(wb.m1.ColCount(), 3);
    EXPECT_EQ(wb.c1.Caption(), "3");
    EXPECT_EQ(Read(wb.m1), (Matrix{{"2", "9", "0"}, {"1", "2", "4"}}));
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(Read(wb.m1), kSample1);
    EXPECT_EQ(wb.r1.Caption(), "3");
    EXPECT_EQ(TakeSnapshot(wb), start);

    while (history.Redo()) { }
    EXPECT_EQ(TakeSnapshot(wb), end);
    EXPECT_EQ(wb.m1.RowCount(), 2);
    EXPECT_EQ(wb.m1.ColCount(), 1);
    EXPECT_EQ(wb.m1.Cell(1, 0), "9"); // hidden, and kept
}

// The 4 x 4 paste into the 3 x 3 matrix 2 resizes it and overwrites the hidden "h". One undo
// restores the cells, the hidden "h", the box texts and m3's size.
TEST_F(HistoryTest, UndoOfAPasteBringsBackCellsItWroteWhileTheyWereHidden)
{
    wb.m2.SetCell(3, 3, "h"); // left by an earlier, larger matrix 2
    Paste(wb.m2, {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"9", "1", "2", "3"}, {"4", "5", "6", "7"}});
    EXPECT_EQ(wb.m2.Cell(3, 3), "7");
    EXPECT_EQ(history.UndoStep(), UserStepName::PasteMatrix);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Read(wb.m2), kSample2);
    EXPECT_EQ(wb.m2.Cell(3, 3), "h");
    EXPECT_EQ(wb.rows2.Text(), "3");
    EXPECT_EQ(wb.cols2.Text(), "3");
    EXPECT_EQ(wb.m3.RowCount(), 3);
    EXPECT_EQ(wb.m3.ColCount(), 3);
}

TEST_F(HistoryTest, CopyToMatrixIsUndoneWithTheHiddenColumnsItCleared)
{
    wb.butGoClick();
    wb.m1.SetCell(5, 0, "x"); // hidden column of row 0, which the copy empties
    {
        const UserStep step(wb, UserStepName::CopyToMatrix1);
        wb.Button1Click();
    }
    EXPECT_EQ(Read(wb.m1), kSampleProduct);
    EXPECT_EQ(wb.m1.Cell(5, 0), "");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Read(wb.m1), kSample1);
    EXPECT_EQ(wb.m1.Cell(5, 0), "x");
    // The result and the log are not part of the history.
    EXPECT_EQ(Read(wb.m3), kSampleProduct);
    // The log keeps what the product wrote, whatever the undo does.
    EXPECT_EQ(wb.Memo1.Count(), 81);
}

// Typing, then cols2 at 4, undone. Setting rows2 to the 3 it already holds makes no step, so the
// redo survives. New typing then clears it, and two steps remain.
TEST_F(HistoryTest, ANewChangeForgetsWhatWasUndoneAndNothingChangedForgetsNothing)
{
    TypeIn(1, 0, 0, "7");
    Box(wb.cols2, UserStepName::Cols2Change, "4");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.RedoStep(), UserStepName::Cols2Change);
    // Choosing the size the box already has changes nothing: no step.
    Box(wb.rows2, UserStepName::Rows2Change, "3");
    EXPECT_EQ(history.RedoStep(), UserStepName::Cols2Change);
    EXPECT_EQ(history.UndoStep(), UserStepName::TypingInMatrix1);

    TypeIn(2, 1, 1, "5");
    EXPECT_EQ(history.RedoStep(), std::nullopt);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(wb.cols2.Text(), "3");
    EXPECT_EQ(UndoAll(), 2);
}

// The refused empty text is still a step, because the box text changed even though the labels and
// grids stayed at 4. Undoing "2" returns exactly that state: box empty, label and grids at 4.
TEST_F(HistoryTest, ABoxTextThatDidNotConvertIsPutBackAsItWas)
{
    Box(wb.rows1, UserStepName::Rows1Change, "4");
    Box(wb.rows1, UserStepName::Rows1Change, ""); // refused: grid and label stay at 4
    Box(wb.rows1, UserStepName::Rows1Change, "2");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(wb.rows1.Text(), "");
    EXPECT_EQ(wb.r1.Caption(), "4");
    EXPECT_EQ(wb.m1.RowCount(), 4);
    EXPECT_EQ(wb.m3.RowCount(), 4);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(wb.rows1.Text(), "4");
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(wb.rows1.Text(), "2");
    EXPECT_EQ(wb.m1.RowCount(), 2);
    EXPECT_EQ(wb.r1.Caption(), "2");
}

// The 2 x 4 paste makes cols1 4 against rows2 3. Its undo and redo each flip the verdict, raise
// VerdictChanged once and report a move with verdictFlipped. Undoing a later typing step flips
// nothing and raises nothing.
TEST_F(HistoryTest, TheVerdictIsRaisedOnceWhenAnUndoFlipsIt)
{
    Paste(wb.m1, {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}); // 2 x 4 times 3 x 3
    ASSERT_FALSE(wb.butGo.Enabled());
    verdicts = 0;
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(verdicts, 1);
    EXPECT_TRUE(wb.butGo.Enabled());
    EXPECT_EQ(wb.stat1.Caption(), texts::kStatEqual);
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(verdicts, 2);
    EXPECT_EQ(wb.stat2.Caption(), texts::kStatImpossible);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_TRUE(moves[0].undone);
    EXPECT_FALSE(moves[1].undone);
    EXPECT_TRUE(moves[0].verdictFlipped && moves[1].verdictFlipped);

    TypeIn(1, 0, 0, "9");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(verdicts, 2);
    EXPECT_FALSE(moves.back().verdictFlipped);
}

TEST_F(HistoryTest, ShowTheStepsIsOneStep)
{
    // ShowTaskSteps changes sizes and cells as one step, which a single undo takes back to the
    // sample.
    const Task task = MakeTask(DecodeTaskCode("24E8K2DD")); // 3 x 2 times 2 x 1
    ShowTaskSteps(wb, task, 0, 0);
    EXPECT_EQ(history.UndoStep(), UserStepName::ShowTheSteps);
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(Read(wb.m1), kSample1);
    EXPECT_EQ(Read(wb.m2), kSample2);
    EXPECT_EQ(wb.cols1.Text(), "3");
    EXPECT_EQ(wb.cols2.Text(), "3");
}

// Both calls return false with nothing to take. While a UserStep is open Undo also returns false,
// leaves the typed "7" and reports no move.
TEST_F(HistoryTest, NothingToTakeOrAStepUnderWayDoesNothing)
{
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    TypeIn(1, 0, 0, "7");
    {
        const UserStep step(wb, UserStepName::PasteMatrix);
        EXPECT_FALSE(history.Undo());
    }
    EXPECT_EQ(wb.m1.Cell(0, 0), "7");
    EXPECT_TRUE(moves.empty());
}

TEST_F(HistoryTest, TheOldestStepsAreForgottenBeyondTheLimit)
{
    // This makes kMaxSteps + 1 changes. Texts cycle through "1" to "9", so each differs from the
    // last and every change is a step, beginning with rows2 going from 3 to 1.
    for (std::size_t i = 0; i <= History::kMaxSteps; ++i)
        Box(wb.rows2, UserStepName::Rows2Change, std::to_string(i % 9 + 1));
    // Only kMaxSteps steps can be undone. The oldest, from 3 to 1, is forgotten, so rows2 stays at
    // "1".
    EXPECT_EQ(UndoAll(), static_cast<int>(History::kMaxSteps));
    EXPECT_EQ(wb.rows2.Text(), "1"); // the state after the first step
}

// A seeded walk of steps, undos and redos against a model of the rules: the
// states the steps left, one per step kept, and how many are done. Every
// undo and redo must land exactly on the state the model expects.
TEST(HistoryWalkTest, EveryUndoAndRedoLandsOnTheStateTheRulesExpect)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Workbench wb;
        wb.FormCreate();
        History history(wb);
        std::mt19937 random(seed);
        // A number from 0 to n - 1 drawn from the seeded generator, so each seed replays the same
        // walk.
        const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const char* const texts[] = {"", "1", "-5", "12", "7"};
        const char* const boxTexts[] = {"", "0", "1", "2", "3", "5", "9"};

        std::vector<Snapshot> states{TakeSnapshot(wb)};
        std::size_t done = 0;
        // Only when this is true can the next typing join the last kept step.
        bool typingOpen = false; // the last step kept is typing that may go on
        for (int i = 0; i < 400; ++i) {
            // What to do next: 8 undoes, 9 redoes, 0 and 1 move, 2 to 4 type, 5 changes a box, 6
            // pastes, and 7 runs the product and copies to matrix 1.
            const int what = below(10);
            if (what >= 8) { // undo or redo
                const bool undo = what == 8;
                // Undo needs a state before states[done]. Redo needs a kept state after it.
                const bool possible = undo ? done > 0 : done + 1 < states.size();
                ASSERT_EQ(undo ? history.Undo() : history.Redo(), possible);
                if (possible) done = undo ? done - 1 : done + 1;
                // After any undo or redo, the next typing cannot join an earlier step.
                if (possible) typingOpen = false;
                ASSERT_EQ(TakeSnapshot(wb), states[done])
                    << "after " << (undo ? "an undo" : "a redo") << ", event " << i;
                continue;
            }
            // Mostly matrix 1, in its first two cells: typing comes back to
            // a cell it typed in before, after moves and other steps.
            const int matrix = below(5) == 0 ? 2 : 1;
            MatrixGrid& grid = matrix == 1 ? wb.m1 : wb.m2;
            // The current cell flips between columns 0 and 1 of row 0. With what 0 it moves back
            // as well, which still ends the typing if the first move happened.
            if (what <= 1) { // a move, or a move away and back; either ends the typing
                const int col = grid.Col(), row = grid.Row();
                grid.SetCurrent(1 - col, 0);
                const bool moved = grid.Col() != col || grid.Row() != row;
                if (what == 0) grid.SetCurrent(col, row);
                if (moved) typingOpen = false;
                continue;
            }
            const Snapshot before = TakeSnapshot(wb);
            // A move never changes the state, so the workbench must still match the model.
            ASSERT_EQ(before, states[done]);
            bool typing = false;
            if (what <= 4) {
                typing = true;
                const UserStep step(wb, CellEditStep(matrix, CellEdit::Typing));
                grid.SetCell(grid.Col(), grid.Row(), texts[below(5)]);
            } else if (what == 5) {
                DimensionBox* const boxes[] = {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2};
                // Every box change is named Rows1Change whichever box it hits; the name plays no
                // part in the model.
                const UserStep step(wb, UserStepName::Rows1Change);
                try {
                    boxes[below(4)]->SetText(boxTexts[below(7)]);
                } catch (const EConvertError&) {
                }
            } else if (what == 6) {
                // A paste of 1 to 9 rows and 1 to 9 columns of single digits.
                Matrix m(static_cast<std::size_t>(1 + below(9)));
                const int cols = 1 + below(9);
                for (auto& row : m)
                    for (int c = 0; c < cols; ++c) row.push_back(std::to_string(below(10)));
                PasteMatrix(wb, grid, m);
            } else {
                // The product may throw. It is not part of the history, so only the copy runs as a
                // step.
                try {
                    wb.butGoClick();
                } catch (const Exception&) {
                }
                const UserStep step(wb, UserStepName::CopyToMatrix1);
                wb.Button1Click();
            }
            const Snapshot after = TakeSnapshot(wb);
            // Nothing changed, so no step was made and the model and typingOpen stay as they were.
            if (after == before) continue;
            const ChangedCell cell = OnlyChangedCell(before, after);
            // Typing joins the last kept step only when that step was open typing in the same
            // matrix and changed the same cell. done is at least 1 here, because typingOpen is set
            // only after a push.
            if (typing && typingOpen && cell.matrix == matrix
                && cell == OnlyChangedCell(states[done - 1], states[done])) {
                states[done] = after;
                // If the joined typing brings the cell back to the state before the step, the step
                // vanishes.
                if (states[done] == states[done - 1]) {
                    states.pop_back();
                    --done;
                    typingOpen = false;
                }
                continue;
            }
            // Any undone states are forgotten before the new one is added.
            states.resize(done + 1);
            states.push_back(after);
            ++done;
            typingOpen = typing && cell.matrix != 0;
        }
        // Every step kept, all the way back and forth again.
        while (done > 0) {
            ASSERT_TRUE(history.Undo());
            ASSERT_EQ(TakeSnapshot(wb), states[--done]) << "undoing all, at step " << done;
        }
        EXPECT_FALSE(history.Undo());
        while (done + 1 < states.size()) {
            ASSERT_TRUE(history.Redo());
            ASSERT_EQ(TakeSnapshot(wb), states[++done]) << "redoing all, at step " << done;
        }
        EXPECT_FALSE(history.Redo());
    }
}

TEST(SpokenHistoryTest, CaptionsAndWordsNameTheStep)
{
    // Captions use the step's own words after "Undo" or "Redo", and with no step they are the bare
    // word.
    EXPECT_EQ(UndoCaption(UserStepName::PasteMatrix), "Undo Paste matrix");
    EXPECT_EQ(UndoCaption(UserStepName::CopyToMatrix1), "Undo Copy to Matrix 1");
    EXPECT_EQ(RedoCaption(UserStepName::TypingInMatrix2), "Redo typing in matrix 2");
    EXPECT_EQ(UndoCaption(std::nullopt), "Undo");
    EXPECT_EQ(RedoCaption(std::nullopt), "Redo");

    Workbench wb;
    // The move's fields here are the step, whether it was an undo, and whether the verdict
    // flipped. Only a flipped verdict adds the workbench's current captions and the state of Do
    // it!.
    EXPECT_EQ(HistoryMoveWords({UserStepName::Cols1Change, true, false}, wb), "Undid change of columns of matrix 1");
    // Cols1 at 4 against rows2 at 3 makes those captions read not equal and impossible.
    wb.cols1.SetText("4");
    EXPECT_EQ(HistoryMoveWords({UserStepName::PasteMatrix, false, true}, wb),
              "Redid Paste matrix. These numbers are not equal, the matrices can not be multiplied. "
              "Multiplication is impossible. Do it! is unavailable.");
}

} // namespace
