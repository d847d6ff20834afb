// Which file Save writes, whether the work has changes that are in no file,
// and whether a file changed behind the program's back, as Open, Save, Save
// as, Undo and Redo move the work and the document on show.
#include "workbench/files/KnownFiles.h"

#include "workbench/history/History.h"
#include "workbench/history/SpokenHistory.h"

#include "WorkbenchFixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace brevanta;

namespace {

// The work of a file: 1 by 1 matrices holding `value`.
SavedWork Work(std::int32_t value)
{
    return {{1, 1, {{value}}}, {1, 1, {{value}}}};
}

class KnownFilesTest : public WorkbenchTest {
protected:
    KnownFilesTest()
    {
        history.Moved.Connect([this](const HistoryMove& move) { said = HistoryMoveWords(move, wb); });
    }

    void TypeIn(const std::string& text)
    {
        wb.m1.SetCurrent(0, 0);
        const UserStep step(wb, UserStepName::TypingInMatrix1);
        wb.m1.SetCell(0, 0, text);
    }
    // What Save would write to, and the work on show, in one.
    std::string OnShow() const { return files.SavePath() + " " + wb.m1.Cell(0, 0); }

    History history{wb};
    KnownFiles files{wb};
    std::string said;
};

// Undo and Redo of Opens take the file back and bring it again with its
// work, so that Save always writes to the file whose work is on show.
TEST_F(KnownFilesTest, SaveWritesTheFileWhoseWorkIsOnShow)
{
    const std::string start = OnShow();
    EXPECT_EQ(start, " 2"); // the sample matrices: no file
    files.Open("/w/a.brevanta", Work(1), "a1");
    files.Open("/w/b.brevanta", Work(2), "b2");
    EXPECT_EQ(OnShow(), "/w/b.brevanta 2");

    const std::vector<std::string> back{"/w/a.brevanta 1", start};
    for (const std::string& expected : back) {
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(OnShow(), expected);
    }
    EXPECT_EQ(said, "Undid Open a.brevanta");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(OnShow(), "/w/a.brevanta 1");
    EXPECT_EQ(said, "Redid Open a.brevanta");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(OnShow(), "/w/b.brevanta 2");

    // The same file opened again is a document of its own: undone, the
    // document of the file before it is on show, and its file.
    files.Open("/w/a.brevanta", Work(3), "a3");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(OnShow(), "/w/b.brevanta 2");
    EXPECT_EQ(said, "Undid Open a.brevanta");
}

// Save as gives the document on show its new file without a step of its
// own: undoing typing still saves there, and so does its document when an
// Undo or Redo of an Open puts it on show again.
TEST_F(KnownFilesTest, SaveAsGivesTheDocumentOnShowItsNewFile)
{
    files.Saved("/w/start.brevanta", "s"); // the sample matrices, saved as
    files.Open("/w/a.brevanta", Work(1), "a1");
    TypeIn("5");
    files.Saved("/w/c.brevanta", "c5");
    EXPECT_EQ(history.UndoStep(), UserStepName::TypingInMatrix1);
    EXPECT_EQ(OnShow(), "/w/c.brevanta 5");

    ASSERT_TRUE(history.Undo()); // the typing
    EXPECT_EQ(OnShow(), "/w/c.brevanta 1");
    ASSERT_TRUE(history.Undo()); // the Open
    EXPECT_EQ(OnShow(), "/w/start.brevanta 2");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(OnShow(), "/w/c.brevanta 1");
    EXPECT_EQ(said, "Redid Open c.brevanta");
}

// Unsaved means: the work on show differs from what its file holds, as far
// as this run read or wrote it. Undoing back to what was saved is no change.
TEST_F(KnownFilesTest, UnsavedChangesFollowTheWorkAndItsFile)
{
    TypeIn("9");
    EXPECT_FALSE(files.HasUnsavedChanges()) << "work of no file is never asked about";

    files.Open("/w/a.brevanta", Work(1), "a1");
    EXPECT_FALSE(files.HasUnsavedChanges());
    TypeIn("4");
    EXPECT_TRUE(files.HasUnsavedChanges());
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(files.HasUnsavedChanges());
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(files.HasUnsavedChanges());

    files.Saved("/w/a.brevanta", "a4");
    EXPECT_FALSE(files.HasUnsavedChanges());
    ASSERT_TRUE(history.Undo()); // the file holds the 4 now
    EXPECT_TRUE(files.HasUnsavedChanges());
    ASSERT_TRUE(history.Undo()); // the Open: the typed 9 of no file
    EXPECT_FALSE(files.HasUnsavedChanges());
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Redo());
    EXPECT_FALSE(files.HasUnsavedChanges());

    // What a file holds is the file's, whichever document shows it: opened
    // again with other work, the first document's work is a change.
    files.Open("/w/b.brevanta", Work(2), "b2");
    files.Open("/w/a.brevanta", Work(7), "a7");
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(OnShow(), "/w/a.brevanta 4");
    EXPECT_TRUE(files.HasUnsavedChanges());
}

// Work kept for the next visit takes its file's name along, and whether it
// had changes that are not in it; resumed, it is the work the run starts
// with, nothing to undo, and Save and the question before it gives way
// follow the file as before.
TEST_F(KnownFilesTest, KeptWorkResumesWithItsFileAndItsChanges)
{
    EXPECT_EQ(files.Kept().file, "") << "work of no file";
    files.Open("/w/a.brevanta", Work(1), "a1");
    const KeptWork unchanged = files.Kept();
    EXPECT_EQ(unchanged.file, "a.brevanta");
    EXPECT_FALSE(unchanged.changed);
    TypeIn("4");
    const KeptWork changed = files.Kept();
    EXPECT_TRUE(changed.changed);
    EXPECT_EQ(changed.matrix1.cells[0][0], "4");

    for (const KeptWork& kept : {unchanged, changed}) {
        Workbench next;
        next.FormCreate();
        History nextHistory(next);
        KnownFiles nextFiles(next);
        nextFiles.Resume(kept);
        EXPECT_EQ(next.m1.Cell(0, 0), kept.matrix1.cells[0][0]);
        EXPECT_EQ(nextFiles.SavePath(), "a.brevanta");
        EXPECT_EQ(nextHistory.UndoStep(), std::nullopt);
        EXPECT_EQ(nextFiles.HasUnsavedChanges(), kept.changed);
        {
            next.m1.SetCurrent(0, 0);
            const UserStep step(next, UserStepName::TypingInMatrix1);
            next.m1.SetCell(0, 0, kept.changed ? "1" : "8");
        }
        // Typed back to what the file held, kept changes still count: what
        // the file holds was not kept.
        EXPECT_TRUE(nextFiles.HasUnsavedChanges());
        ASSERT_TRUE(nextHistory.Undo());
        EXPECT_EQ(nextFiles.HasUnsavedChanges(), kept.changed);
        EXPECT_EQ(nextFiles.SavePath(), "a.brevanta");
        nextFiles.Saved("a.brevanta", "");
        EXPECT_FALSE(nextFiles.HasUnsavedChanges());
    }
}

// A file counts as changed elsewhere when its stamp is not the one this run
// last read or wrote; one that is gone is not, and work of no file has no
// file to change.
TEST_F(KnownFilesTest, ChangedElsewhereComparesWithTheLastStampOfTheFileOnShow)
{
    EXPECT_FALSE(files.ChangedElsewhere(std::string("x")));
    files.Open("/w/a.brevanta", Work(1), "a1");
    files.Open("/w/b.brevanta", Work(2), "b2");

    struct Case {
        const char* what;
        std::optional<std::string> stamp;
        bool changed;
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) EXPECT_EQ(files.ChangedElsewhere(c.stamp), c.changed) << c.what;
    };
    check({{"as read", "b2", false}, {"rewritten", "b3", true}, {"another file's", "a1", true}, {"gone", {}, false}});

    ASSERT_TRUE(history.Undo());
    check({{"a as read", "a1", false}, {"b's stamp", "b2", true}});

    files.Saved("/w/a.brevanta", "a9");
    check({{"as saved", "a9", false}, {"as read before", "a1", true}});
}

} // namespace
