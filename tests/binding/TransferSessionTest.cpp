// Copy and paste as the page drives them: the outcome the page hears back
// (the error box's text, the announcements in order), and what goes to the
// clipboard, at the places the page's menu names.
#include "web/binding/TransferSession.h"

#include <gtest/gtest.h>

namespace brevanta::web {
namespace {

TEST(TransferSessionTest, APasteSaysTheFlippedVerdictThenWhatItPasted)
{
    PageSession session;
    // "cols2" is the box of matrix 2's column count, so the paste lands in grid "m2". The first
    // announcement is the new verdict on multiplying, the second is what was pasted.
    const Outcome outcome = PasteMatrix(session, "cols2", "1 2 3 4\n5 6 7 8\n");
    EXPECT_EQ(outcome.error, "");
    ASSERT_EQ(outcome.announcements.size(), 2u);
    EXPECT_NE(outcome.announcements[0].find("can not be multiplied"), std::string::npos) << outcome.announcements[0];
    EXPECT_EQ(outcome.announcements[1], "Pasted 2 by 4 into matrix 2");
    EXPECT_EQ(session.Grid("m2").cells,
              (std::vector<std::vector<std::string>>{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
}

TEST(TransferSessionTest, ARefusedPasteIsTheErrorBoxsAndChangesNothing)
{
    PageSession session;
    const GridView before = session.Grid("m1");
    // The second row has one entry where the first has two. The whole paste is then refused: the
    // grid keeps its cells and the rows1 box still reads "3".
    const Outcome outcome = PasteMatrix(session, "m1", "1,2\n3");
    EXPECT_EQ(outcome.error, "Row 2 has 1 entries, but row 1 has 2: column 2 is missing.");
    EXPECT_EQ(outcome.errorName, "Brevanta");
    EXPECT_TRUE(outcome.announcements.empty());
    EXPECT_EQ(session.Grid("m1").cells, before.cells);
    EXPECT_EQ(session.Box("rows1").text, "3");
}

TEST(TransferSessionTest, PasteMatrixIsRefusedAtTheResultBeforeTheClipboardIsRead)
{
    PageSession session;
    // Only matrix 1, matrix 2 and their size boxes count as paste targets. The result grid, the
    // memo and the window are refused before any clipboard text is needed.
    for (const char* place : {"m3", "Memo1", "window"})
        EXPECT_EQ(PasteTarget(session, place).error,
                  "Paste matrix fills matrix 1 or matrix 2: move to one of them first.")
            << place;
    for (const char* place : {"m1", "rows1", "m2", "cols2"}) EXPECT_EQ(PasteTarget(session, place).error, "") << place;
}

TEST(TransferSessionTest, CopiesCarryTheirTextsAndSayWhatTheyCopiedOnlyWhenAsked)
{
    PageSession session;
    // Copying from matrix 2's row box copies matrix 2. The text is tab-separated with a newline
    // after every row, and an HTML table rides along. The announcement is returned in its own
    // field rather than among the outcome's announcements, so the page says it only when it
    // chooses to.
    const ClipboardCopy matrix = CopyMatrix(session, "rows2");
    EXPECT_EQ(matrix.outcome.error, "");
    EXPECT_TRUE(matrix.outcome.announcements.empty());
    EXPECT_EQ(matrix.text, "5\t4\t2\n3\t1\t2\n2\t0\t1\n");
    EXPECT_NE(matrix.html.find("<td>5</td><td>4</td><td>2</td>"), std::string::npos);
    EXPECT_EQ(matrix.announcement, "Copied matrix 2, 3 by 3");

    // Before butGoClick there is no product, so the copy is refused with empty text. After it, the
    // product copies and the step log holds the run's messages.
    const ClipboardCopy early = CopyProduct(session, "markdown");
    EXPECT_EQ(early.outcome.error, "There is no product of these matrices yet: press \"Do it!\" first.");
    EXPECT_EQ(early.text, "");
    session.butGoClick();
    const ClipboardCopy product = CopyProduct(session, "markdown");
    EXPECT_EQ(product.outcome.error, "");
    EXPECT_EQ(product.announcement, "Copied the product as Markdown");
    EXPECT_NE(CopyStepLog(session).text.find("Finished cell!"), std::string::npos);
    // A format the page does not have is a fault of the page's, reported as any failure.
    EXPECT_NE(CopyProduct(session, "rtf").outcome.error, "");
}

TEST(TransferSessionTest, AClipboardTheBrowserKeepsIsReportedWithItsReason)
{
    PageSession session;
    // A read refusal carries the browser's reason in parentheses. The key given as
    // "Control+Shift+V" is shown as "Ctrl+Shift+V". A write refusal with no reason has no
    // parentheses and no hint.
    EXPECT_EQ(ClipboardRefused(session, true, "Read permission denied.", "Control+Shift+V").error,
              "The browser does not let this page read the clipboard (Read permission denied.): press Ctrl+Shift+V in "
              "matrix 1 or matrix 2 to paste the matrix that way.");
    EXPECT_EQ(ClipboardRefused(session, false, "", "Control+Shift+V").error,
              "The browser does not let this page write to the clipboard.");
}

} // namespace
} // namespace brevanta::web
