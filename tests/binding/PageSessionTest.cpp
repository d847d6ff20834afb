// The page's session over the workbench: what the page hears back from a
// call (failures as the error box tells them, announcements), how the
// browser's keys reach the key filters, and what it reads of the fields.
#include "web/binding/PageSession.h"

#include "workbench/Exceptions.h"
#include "workbench/Spoken.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <tuple>

namespace brevanta::web {
namespace {

// --- keys -------------------------------------------------------------------

struct KeyCase {
    const char* name;
    const char* key;
    bool ctrl;
    bool meta;
    std::optional<std::uint8_t> typed;
};

class TypedCharacterTest : public testing::TestWithParam<KeyCase> { };

TEST_P(TypedCharacterTest, IsTheCodeTheFiltersJudge)
{
    EXPECT_EQ(TypedCharacter(GetParam().key, GetParam().ctrl, GetParam().meta), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacterTest,
    testing::Values(KeyCase{"Digit", "7", false, false, '7'}, KeyCase{"Minus", "-", false, false, '-'},
                    KeyCase{"Letter", "a", false, false, 'a'}, KeyCase{"Space", " ", false, false, ' '},
                    KeyCase{"Latin1Letter", "\xC3\xA4", false, false, 0xE4}, // ä
                    KeyCase{"BeyondLatin1", "\xE2\x82\xAC", false, false, 0}, // €
                    KeyCase{"TwoCodePoints", "e\xCC\x81", false, false, 0}, // e and a combining acute
                    KeyCase{"Backspace", "Backspace", false, false, 8}, KeyCase{"Enter", "Enter", false, false, 13},
                    KeyCase{"Escape", "Escape", false, false, 27}, KeyCase{"CtrlV", "v", true, false, 22},
                    KeyCase{"CtrlShiftV", "V", true, false, 22}, KeyCase{"CtrlDigit", "1", true, false, '1'},
                    // Keys that type nothing never reach a filter.
                    KeyCase{"Arrow", "ArrowLeft", false, false, std::nullopt},
                    KeyCase{"Delete", "Delete", false, false, std::nullopt},
                    KeyCase{"Tab", "Tab", false, false, std::nullopt},
                    KeyCase{"FunctionKey", "F5", false, false, std::nullopt},
                    KeyCase{"DeadKey", "Dead", false, false, std::nullopt},
                    KeyCase{"Nothing", "", false, false, std::nullopt},
                    // The Command key makes a shortcut of the system's.
                    KeyCase{"CommandV", "v", false, true, std::nullopt},
                    // Not UTF-8: a character that cannot be told is dropped.
                    KeyCase{"BrokenText", "\xC3", false, false, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(PageSessionKeys, GoThroughTheControlsFilter)
{
    PageSession session;
    const auto verdict = [&](const char* control, const char* key, bool ctrl = false) {
        const KeyVerdict v = session.KeyPress(control, key, ctrl, false);
        return std::tuple(v.typed, v.kept, v.selectAll);
    };
    // A box keeps digits only, and selects its whole text either way.
    EXPECT_EQ(verdict("rows1", "5"), std::tuple(true, true, true));
    EXPECT_EQ(verdict("cols2", "a"), std::tuple(true, false, true));
    EXPECT_EQ(verdict("rows2", "v", true), std::tuple(true, false, true));
    EXPECT_EQ(verdict("cols1", "Backspace"), std::tuple(true, false, true));
    // The factor grids keep digits and the minus sign, the result digits.
    EXPECT_EQ(verdict("m1", "-"), std::tuple(true, true, false));
    EXPECT_EQ(verdict("m2", "."), std::tuple(true, false, false));
    EXPECT_EQ(verdict("m3", "-"), std::tuple(true, false, false));
    EXPECT_EQ(verdict("m3", "4"), std::tuple(true, true, false));
    // A key that types nothing is left to the control.
    EXPECT_EQ(verdict("rows1", "ArrowDown"), std::tuple(false, false, false));
    EXPECT_FALSE(session.Box("rows1").text.empty());
    // A control the window does not have lets nothing through.
    EXPECT_EQ(verdict("m4", "5"), std::tuple(true, false, false));
}

// --- outcomes -----------------------------------------------------------------

TEST(PageSessionOutcome, DoItAnnouncesTheResultAndWritesIt)
{
    PageSession session;
    const Outcome outcome = session.butGoClick();
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.errorName, "");
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"Result 3 by 3 ready, 81 lines in the log"});
    const GridView m3 = session.Grid("m3");
    EXPECT_EQ(m3.cells,
              (std::vector<std::vector<std::string>>{{"25", "13", "14"}, {"19", "6", "10"}, {"20", "13", "9"}}));
    EXPECT_EQ(m3.cellNames[1][2], "10, row 2, column 3");
    EXPECT_EQ(m3.editorName, "");
    EXPECT_EQ(session.Log().count, 81);
    // Said once: the next call starts with nothing to say.
    EXPECT_TRUE(session.SelectLogLine(3).announcements.empty());
}

TEST(PageSessionOutcome, AFailureIsReportedAsTheErrorBoxTellsIt)
{
    PageSession session;
    ASSERT_EQ(session.SetCellText("m2", 1, 2, "").error, "");
    const Outcome outcome = session.butGoClick();
    EXPECT_EQ(outcome.error, "'' is not a valid integer value.");
    EXPECT_EQ(outcome.errorCell, "Matrix 2, row 3, column 2");
    EXPECT_EQ(outcome.errorName, "Brevanta, Matrix 2, row 3, column 2");
    EXPECT_TRUE(outcome.announcements.empty());
    // What the product wrote before it failed stays, as on the desktop.
    EXPECT_EQ(session.Log().count, 14);
    EXPECT_EQ(session.Grid("m3").cells[0][0], "25");
}

TEST(PageSessionOutcome, AVerdictFlipIsSaidAndABadBoxChangesNothing)
{
    PageSession session;
    Outcome outcome = session.SetBoxText("cols1", "4");
    EXPECT_EQ(outcome.error, "");
    ASSERT_EQ(outcome.announcements.size(), 1u);
    EXPECT_EQ(outcome.announcements[0],
              "These numbers are not equal, the matrices can not be multiplied. Multiplication is impossible. Do it! "
              "is unavailable.");
    EXPECT_FALSE(session.ButGoEnabled());
    EXPECT_EQ(session.Grid("m1").cols, 4);

    outcome = session.SetBoxText("cols1", "");
    EXPECT_EQ(outcome.error, "'' is not a valid integer value.");
    EXPECT_EQ(outcome.errorName, "Brevanta");
    EXPECT_EQ(outcome.errorCell, "");
    EXPECT_EQ(session.Box("cols1").text, "");
    EXPECT_EQ(session.Label("c1"), "4");
    EXPECT_EQ(session.Grid("m1").cols, 4);

    // "Do it!" pressed while it is unavailable does nothing.
    EXPECT_EQ(session.butGoClick().error, "");
    EXPECT_EQ(session.Log().count, 0);
}

TEST(PageSessionOutcome, CallsOutsideTheWindowAreRefusedAndChangeNothing)
{
    PageSession session;
    const std::vector<std::vector<std::string>> before = session.Grid("m1").cells;
    for (const Outcome& outcome : {session.SetCellText("m1", 3, 0, "7"), session.SetCellText("m1", -1, 0, "7"),
                                   session.SetCellText("m3", 0, 0, "7"), session.SetCellText("m9", 0, 0, "7"),
                                   session.SetBoxText("rows3", "2")}) {
        EXPECT_NE(outcome.error, "");
        EXPECT_EQ(outcome.errorName, "Brevanta");
    }
    EXPECT_EQ(session.Grid("m1").cells, before);
    EXPECT_THROW(session.Grid("m4"), std::invalid_argument);
    EXPECT_THROW(session.Label("c3"), std::invalid_argument);
}

struct FailureCase {
    const char* name;
    std::function<void()> fail;
    std::string error;
};

class FailedOutcomeTest : public testing::TestWithParam<FailureCase> { };

TEST_P(FailedOutcomeTest, NamesEveryKindOfFailure)
{
    try {
        GetParam().fail();
        FAIL() << "nothing was thrown";
    } catch (...) {
        const Outcome outcome = FailedOutcome();
        EXPECT_EQ(outcome.error, GetParam().error);
        EXPECT_EQ(outcome.errorName, "Brevanta");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedOutcomeTest,
    testing::Values(FailureCase{"Core", [] { throw EConvertError("'x' is not a valid integer value"); },
                                "'x' is not a valid integer value."},
                    FailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }, "Out of memory."},
                    FailureCase{"Standard", [] { throw std::runtime_error("disk on fire"); }, "disk on fire."},
                    FailureCase{"Anything", [] { throw 42; }, "Unexpected failure."},
                    // The full stop only after a character that sorts after ".".
                    FailureCase{"EndsInStop", [] { throw Exception("Stopped."); }, "Stopped."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// --- what the page reads ----------------------------------------------------------

TEST(PageSessionView, ASelectedLineMarksItsCells)
{
    PageSession session;
    session.butGoClick();
    EXPECT_FALSE(session.Grid("m1").mark.has_value());
    // Line 13 of the samples' log: "5 x 1 = 5", term 1 of result cell (0, 1).
    session.SelectLogLine(12);
    EXPECT_EQ(session.Grid("m1").mark, (CellMark{1, 0}));
    EXPECT_EQ(session.Grid("m2").mark, (CellMark{1, 1}));
    EXPECT_EQ(session.Grid("m3").mark, (CellMark{1, 0}));
    // The line that opens the cell is about a whole row and a whole column.
    session.SelectLogLine(9);
    EXPECT_EQ(session.Grid("m1").mark, (CellMark{CellMark::kWhole, 0}));
    EXPECT_EQ(session.Grid("m2").mark, (CellMark{1, CellMark::kWhole}));

    const std::vector<LogLineView> lines = session.LogLines();
    ASSERT_EQ(lines.size(), 81u);
    EXPECT_EQ(lines[12].text, "5 x 1 = 5");
    EXPECT_EQ(lines[8].name, "Separator");
    EXPECT_EQ(lines[9].description, "row 1 of matrix 1 times column 2 of matrix 2, result row 1, column 2");
}

TEST(PageSessionView, TheLogsVersionMovesWithItsLinesOnly)
{
    PageSession session;
    const std::uint32_t start = session.Log().version;
    session.SelectLogLine(0);
    session.Memo1DblClick();
    EXPECT_EQ(session.Log().version, start);
    EXPECT_EQ(session.Log().fontName, "Courier New");
    session.butGoClick();
    const std::uint32_t once = session.Log().version;
    EXPECT_NE(once, start);
    // The same product again: the same lines, yet written anew.
    session.butGoClick();
    EXPECT_NE(session.Log().version, once);
}

TEST(PageSessionView, TheEditorIsNamedByItsMatrixAndCell)
{
    PageSession session;
    session.SetCurrentCell("m2", 2, 1);
    EXPECT_EQ(session.Grid("m2").editorName, "Matrix 2, row 2, column 3");
    // Clamped into the extent, as the grid's current cell always is.
    session.SetCurrentCell("m1", 7, 7);
    EXPECT_EQ(session.Grid("m1").col, 2);
    EXPECT_EQ(session.Grid("m1").row, 2);
    session.SetBoxText("rows1", "2");
    EXPECT_EQ(session.Grid("m1").row, 1);
    EXPECT_EQ(session.Grid("m1").editorName, "Matrix 1, row 2, column 3");
}

} // namespace
} // namespace brevanta::web
