// Copy and paste on the workbench, as both front ends run them: the matrix
// a place stands for, what goes to the clipboard, what a paste changes (all
// of it as one step, or nothing), and the refusals.
#include "workbench/transfer/TransferActions.h"

#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/MenuWords.h"

#include <string>
#include <vector>

using namespace brevanta;

namespace {

// --- the places ---------------------------------------------------------------

struct PlaceCase {
    const char* control;
    int matrix;
};

class TransferMatrixAtTest : public testing::TestWithParam<PlaceCase> { };

TEST_P(TransferMatrixAtTest, BoxesStandForTheirMatrixEverythingElseForTheResult)
{
    EXPECT_EQ(TransferMatrixAt(GetParam().control), GetParam().matrix);
}

INSTANTIATE_TEST_SUITE_P(Places, TransferMatrixAtTest,
                         testing::Values(PlaceCase{"m1", 1}, PlaceCase{"rows1", 1}, PlaceCase{"cols1", 1},
                                         PlaceCase{"m2", 2}, PlaceCase{"rows2", 2}, PlaceCase{"cols2", 2},
                                         PlaceCase{"m3", 3}, PlaceCase{"Memo1", 3}, PlaceCase{"Panel1", 3},
                                         PlaceCase{"window", 3}, PlaceCase{"", 3}));

// --- the workbench -------------------------------------------------------------

class TransferActionsTest : public WorkbenchTest {
protected:
    TransferActionsTest()
    {
        wb.Steps.Began.Connect([this](UserStepName name) { steps.push_back(name); });
    }

    // Everything a paste may change: both factors with their hidden cells,
    // the boxes, the labels and the verdict.
    std::vector<std::string> Everything() const
    {
        std::vector<std::string> all;
        for (const MatrixGrid* grid : {&wb.m1, &wb.m2})
            for (const auto& row : Read(*grid, 9, 9)) all.insert(all.end(), row.begin(), row.end());
        for (const DimensionBox* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) all.push_back(box->Text());
        for (const auto* label : {&wb.r1, &wb.c1, &wb.r2, &wb.c2, &wb.stat1, &wb.stat2})
            all.push_back(label->Caption());
        all.push_back(wb.butGo.Enabled() ? "enabled" : "disabled");
        return all;
    }

    std::vector<UserStepName> steps;
};

TEST_F(TransferActionsTest, CopyMatrixTakesTheShownCellsAsTabSeparatedRowsAndATable)
{
    Dimensions(2, 3, 3, 3);
    wb.m1.SetCell(1, 0, "a\tb");
    const ClipboardContent copied = CopyMatrixContent(wb, 1);
    // The hidden third row stays behind; a tab inside a cell keeps the block's shape.
    EXPECT_EQ(copied.text, "2\ta b\t0\n1\t2\t4\n");
    EXPECT_EQ(copied.html,
              "<meta charset=\"utf-8\">\n<table>\n<tr><td>2</td><td>a\tb</td><td>0</td></tr>\n"
              "<tr><td>1</td><td>2</td><td>4</td></tr>\n</table>\n");
    EXPECT_EQ(copied.announcement, "Copied matrix 1, 2 by 3");
    // The result before any product: its empty cells, as the grid shows them.
    EXPECT_EQ(CopyMatrixContent(wb, 3).text, "\t\t\n\t\t\n");
    EXPECT_EQ(CopyMatrixContent(wb, 3).announcement, "Copied the result, 2 by 3");
}

TEST_F(TransferActionsTest, PasteMatrixSizesTheMatrixAsChosenAndFillsItInOneStep)
{
    const std::string said = PasteMatrixText(wb, 2, "1\t2\t3\t4\r\n5\t6\t7\t8\r\n");
    EXPECT_EQ(said, "Pasted 2 by 4 into matrix 2");
    EXPECT_EQ(Read(wb.m2), (Matrix{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
    EXPECT_EQ(wb.rows2.Text(), "2");
    EXPECT_EQ(wb.cols2.Text(), "4");
    EXPECT_EQ(wb.r2.Caption(), "2");
    EXPECT_EQ(wb.c2.Caption(), "4");
    // Matrix 1 has 3 columns: the product is impossible now.
    EXPECT_FALSE(wb.butGo.Enabled());
    // Cells beyond the new extent keep their texts.
    EXPECT_EQ(wb.m2.Cell(0, 2), "2");
    EXPECT_EQ(steps, std::vector<UserStepName>{UserStepName::PasteMatrix});
}

struct RefusedPaste {
    const char* name;
    int matrix;
    const char* text;
    const char* message;
};

class RefusedPasteTest : public TransferActionsTest, public testing::WithParamInterface<RefusedPaste> { };

TEST_P(RefusedPasteTest, ChangesNothingAndSaysWhy)
{
    const std::vector<std::string> before = Everything();
    try {
        PasteMatrixText(wb, GetParam().matrix, GetParam().text);
        FAIL() << "the paste went through";
    } catch (const Exception& refusal) {
        EXPECT_EQ(refusal.Message(), GetParam().message);
    }
    EXPECT_EQ(Everything(), before);
    EXPECT_TRUE(steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedPasteTest,
    testing::Values(
        RefusedPaste{"IntoTheResult", 3, "1\t2", "Paste matrix fills matrix 1 or matrix 2: move to one of them first"},
        RefusedPaste{"ShortRow", 1, "1\t2\n3", "Row 2 has 1 entries, but row 1 has 2: column 2 is missing"},
        RefusedPaste{"Invisible", 2,
                     "1\xE2\x80\x8B"
                     "2\t3",
                     "Row 1, column 1: \"1<U+200B>2\" is not an integer: there is a zero-width space (U+200B) in it"},
        RefusedPaste{"Money", 1, "$10",
                     "Row 1, column 1: \"$10\" looks like an amount of money; a pasted entry must "
                     "be a whole number"},
        RefusedPaste{"Nothing", 1, "", "There is no matrix on the clipboard"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferActionsTest, CheckPasteTargetRefusesTheResultBeforeAnyTextIsRead)
{
    EXPECT_NO_THROW(CheckPasteTarget(1));
    EXPECT_NO_THROW(CheckPasteTarget(2));
    EXPECT_THROW(CheckPasteTarget(3), Exception);
}

TEST_F(TransferActionsTest, TheProductIsCopiedOnlyWhileItBelongsToTheMatricesOnShow)
{
    EXPECT_THROW(CopyProductContent(wb, ProductFormat::Text), Exception);
    wb.butGoClick(&wb.butGo);
    const ClipboardContent latex = CopyProductContent(wb, ProductFormat::Latex);
    EXPECT_NE(latex.text.find("25 & 13 & 14"), std::string::npos) << latex.text;
    EXPECT_EQ(latex.html, "");
    EXPECT_EQ(latex.announcement, "Copied the product as LaTeX");
    EXPECT_EQ(CopyProductContent(wb, ProductFormat::Markdown).announcement, "Copied the product as Markdown");
    EXPECT_EQ(CopyProductContent(wb, ProductFormat::Text).announcement, "Copied the product as text");
    wb.m1.SetCell(0, 0, "3");
    EXPECT_THROW(CopyProductContent(wb, ProductFormat::Text), Exception);
}

TEST_F(TransferActionsTest, TheStepLogIsCopiedLineByLineOnceThereIsOne)
{
    try {
        CopyStepLogContent(wb);
        FAIL() << "an empty log was copied";
    } catch (const Exception& refusal) {
        EXPECT_EQ(refusal.Message(), "The step log is empty: \"Do it!\" fills it");
    }
    wb.butGoClick(&wb.butGo);
    const ClipboardContent log = CopyStepLogContent(wb);
    EXPECT_EQ(log.announcement, "Copied the step log, 81 lines");
    EXPECT_EQ(log.text.substr(0, log.text.find('\n', log.text.find('\n') + 1) + 1),
              "Now at row 0, col 0\n2 x 5 = 10\n");
}

TEST(ClipboardRefusedMessageTest, NamesTheBrowsersReasonAndTheKeysThatStillPaste)
{
    EXPECT_EQ(ClipboardReadRefusedMessage("Read permission denied.", "Control+Shift+V"),
              "The browser does not let this page read the clipboard (Read permission denied.): press Ctrl+Shift+V "
              "in matrix 1 or matrix 2 to paste the matrix that way");
    EXPECT_EQ(ClipboardReadRefusedMessage("", "Control+Shift+V"),
              "The browser does not let this page read the clipboard: press Ctrl+Shift+V in matrix 1 or matrix 2 to "
              "paste the matrix that way");
    EXPECT_EQ(ClipboardWriteRefusedMessage("Document is not focused."),
              "The browser does not let this page write to the clipboard (Document is not focused.)");
    EXPECT_EQ(ClipboardWriteRefusedMessage(""), "The browser does not let this page write to the clipboard");
}

// --- the shortcuts' names --------------------------------------------------------

struct ShortcutCase {
    const char* keys;
    const char* shown;
};

class ShortcutTextTest : public testing::TestWithParam<ShortcutCase> { };

TEST_P(ShortcutTextTest, WritesTheKeysAsTheDesktopsMenus)
{
    EXPECT_EQ(ShortcutText(GetParam().keys), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTextTest,
    testing::Values(ShortcutCase{"Control+Shift+C", "Ctrl+Shift+C"}, ShortcutCase{"Control+c", "Ctrl+C"},
                    ShortcutCase{"Shift+F10", "Shift+F10"}, ShortcutCase{"Control+Delete", "Ctrl+Del"},
                    ShortcutCase{"Alt+Meta+Enter", "Meta+Alt+Enter"}, ShortcutCase{"Shift+Control+c", "Ctrl+Shift+C"},
                    ShortcutCase{"Control++", "Ctrl++"}, ShortcutCase{"Control+ContextMenu", "Ctrl+ContextMenu"},
                    ShortcutCase{"+", "+"}, ShortcutCase{"", ""}));

} // namespace
