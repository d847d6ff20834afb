// Undo and Redo as the page drives them: the steps named by how a cell was
// edited, typing on in a cell as one step, what is said when a step is
// undone, and nothing at all with nothing to undo.
#include "web/binding/HistorySession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevanta::web {
namespace {

class HistorySessionTest : public testing::Test {
protected:
    std::string M1(int col, int row) const { return session.Grid("m1").cells[row][col]; }

    PageSession session;
    HistorySession history{session};
};

// The browser's inputType of a cell's change names the step, as the
// desktop's cell editor names it by the key, the drop or the menu entry.
TEST_F(HistorySessionTest, ACellsEditIsNamedByHowItWasMade)
{
    const struct {
        const char* grid;
        const char* inputType;
        std::string caption;
    } cases[] = {
        {"m1", "insertText", "Undo typing in matrix 1"},
        {"m2", "deleteContentBackward", "Undo typing in matrix 2"},
        {"m1", "", "Undo typing in matrix 1"},
        {"m1", "deleteByCut", "Undo Cut in matrix 1"},
        {"m2", "insertFromPaste", "Undo Paste in matrix 2"},
        {"m2", "insertFromDrop", "Undo Paste in matrix 2"},
        {"m1", "deleteContent", "Undo Delete in matrix 1"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Each in a cell of its own, so that typing does not run on.
        const int col = i % 3;
        const int row = i++ / 3;
        ASSERT_EQ(session.SetCurrentCell(c.grid, col, row).error, "");
        ASSERT_EQ(session.SetCellText(c.grid, col, row, std::to_string(10 + i), c.inputType).error, "");
        EXPECT_EQ(history.UndoCaption(), c.caption) << c.inputType;
    }
}

// Typing on in one cell is one step; moving to another cell ends it. Undo
// puts the cell back and says so; Redo does it again.
TEST_F(HistorySessionTest, TypingInACellIsOneStepUntilTheCellChanges)
{
    ASSERT_EQ(M1(0, 0), "2");
    for (const char* text : {"", "7", "73"}) session.SetCellText("m1", 0, 0, text, "insertText");
    session.SetCurrentCell("m1", 1, 0);
    session.SetCellText("m1", 1, 0, "4", "insertText");

    Outcome outcome = history.Undo();
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"Undid typing in matrix 1"});
    EXPECT_EQ(M1(1, 0), "5");
    EXPECT_EQ(M1(0, 0), "73");
    outcome = history.Undo();
    EXPECT_EQ(M1(0, 0), "2");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.UndoCaption(), "Undo");
    EXPECT_EQ(history.RedoCaption(), "Redo typing in matrix 1");
    outcome = history.Redo();
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"Redid typing in matrix 1"});
    EXPECT_EQ(M1(0, 0), "73");
}

// An undo that flips the verdict says it in the one sentence: the verdict
// the boxes' handlers raise on the way is not said again apart.
TEST_F(HistorySessionTest, AnUndoThatFlipsTheVerdictSaysItOnce)
{
    Outcome outcome = session.SetBoxText("cols1", "4");
    ASSERT_EQ(outcome.announcements.size(), 1u); // the flip, as the box made it
    session.Button1Click(); // Copy to Matrix 1 of an empty result: a step of its own
    ASSERT_EQ(history.UndoCaption(), "Undo Copy to Matrix 1");
    history.Undo();

    outcome = history.Undo();
    EXPECT_EQ(outcome.announcements,
              std::vector<std::string>{"Undid change of columns of matrix 1. These numbers are equal, the matrices "
                                       "can be multiplied. The resulting Matrix will have these dimensions: 3 by 3. "
                                       "Do it! is available."});
    EXPECT_TRUE(session.ButGoEnabled());
    EXPECT_EQ(session.Box("cols1").text, "3");
    EXPECT_EQ(session.Label("c1"), "3");
}

// With nothing to take, Undo and Redo change nothing and say nothing.
TEST_F(HistorySessionTest, NothingToUndoDoesNothing)
{
    for (const Outcome& outcome : {history.Undo(), history.Redo()}) {
        EXPECT_EQ(outcome.error, "");
        EXPECT_TRUE(outcome.announcements.empty());
    }
    EXPECT_EQ(M1(0, 0), "2");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.RedoCaption(), "Redo");
}

} // namespace
} // namespace brevanta::web
