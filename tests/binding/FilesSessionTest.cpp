// Brevanta files in the page and the work kept between visits: Save and
// Open as the desktop's rules have them, a bad file or bad kept work
// changing nothing, and the page told each time the work may have changed.
#include "web/binding/FilesSession.h"
#include "web/binding/HistorySession.h"
#include "workbench/files/WorkFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevanta::web {
namespace {

const std::string kLesson = R"({
  "version": 1,
  "matrix1": {"rows": 2, "columns": 3, "cells": [[1, 2, 3], [4, 5, 6]]},
  "matrix2": {"rows": 3, "columns": 1, "cells": [[7], [8], [9]]}
})";

// A page's session with its history and files, as the page starts them.
struct Page {
    Page()
    {
        files.WorkChanged.Connect([this] { ++changes; });
    }

    std::vector<std::vector<std::string>> Cells(const char* grid) const { return session.Grid(grid).cells; }
    // Everything of the work the user can change, hidden cells too.
    WorkSnapshot Work() const { return SnapshotOf(session.State()); }

    PageSession session;
    HistorySession history{session};
    FilesSession files{session, history.Steps()};
    int changes = 0;
};

// Save names new work as the desktop does and gives it that file from then
// on; an Open puts its file on show, and Undo takes both back.
TEST(FilesSessionTest, SaveAndOpenFollowTheFileOnShow)
{
    Page page;
    SavedFile saved = page.files.Save();
    EXPECT_EQ(saved.outcome.error, "");
    EXPECT_EQ(saved.outcome.announcements, std::vector<std::string>{"Saved Matrices.brevanta"});
    EXPECT_EQ(saved.name, "Matrices.brevanta");
    EXPECT_EQ(saved.text, WriteWorkFile(TakeWork(page.session.State())));
    EXPECT_EQ(page.files.UnsavedQuestion(), "");
    page.session.SetCellText("m1", 0, 0, "9", "insertText");
    EXPECT_EQ(page.files.UnsavedQuestion(),
              "The matrices have changed since Matrices.brevanta was last opened or saved.\nDo you want to save the "
              "changes?");

    const Outcome opened = page.files.Open("lesson.brevanta", kLesson);
    EXPECT_EQ(opened.error, "");
    EXPECT_EQ(opened.announcements, std::vector<std::string>{"Opened lesson.brevanta"});
    EXPECT_EQ(page.Cells("m1"), (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"4", "5", "6"}}));
    EXPECT_EQ(page.session.Label("c2"), "1");
    EXPECT_EQ(page.files.UnsavedQuestion(), "");
    EXPECT_EQ(page.history.UndoCaption(), "Undo Open");
    EXPECT_EQ(page.files.Save().name, "lesson.brevanta");

    EXPECT_EQ(page.history.Undo().announcements, std::vector<std::string>{"Undid Open lesson.brevanta"});
    EXPECT_EQ(page.session.Grid("m1").cells[0][0], "9");
    EXPECT_EQ(page.files.Save().name, "Matrices.brevanta");
    EXPECT_EQ(page.history.Redo().announcements, std::vector<std::string>{"Redid Open lesson.brevanta"});
    EXPECT_EQ(page.files.Save().name, "lesson.brevanta");
}

// A file that is not one, or is far too large, is refused with the core's
// message naming the file, and changes nothing: not the matrices, not the
// history, not the file on show.
TEST(FilesSessionTest, ABadFileChangesNothing)
{
    Page page;
    page.files.Open("a.brevanta", kLesson);
    page.session.SetCellText("m1", 0, 0, "42", "insertText");
    const WorkSnapshot before = page.Work();
    const int changes = page.changes;
    const struct {
        const char* what;
        Outcome outcome;
        std::string error;
    } cases[] = {
        {"too large", page.files.MayOpen("big.brevanta", kWorkFileMaxBytes + 1),
         "Cannot open big.brevanta: it is 1048577 bytes long, and a Brevanta file is at most 1048576 bytes."},
        {"not JSON", page.files.Open("notes.txt", "rows: 3\n"),
         "Cannot open notes.txt: line 1, column 1: this is not JSON, as a Brevanta file is."},
        {"a row too short", page.files.Open("b.brevanta", R"({"version": 1,
"matrix1": {"rows": 2, "columns": 2, "cells": [[1, 2],
[3]]}, "matrix2": {"rows": 1, "columns": 1, "cells": []}})"),
         "Cannot open b.brevanta: line 3: row 2 of matrix 1 has 1 entries, 2 expected."},
        {"unread", page.files.ReadFailed("c.brevanta", "NotReadableError"),
         "Cannot open c.brevanta: NotReadableError."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.outcome.error, c.error) << c.what;
        EXPECT_TRUE(c.outcome.announcements.empty()) << c.what;
    }
    EXPECT_EQ(page.files.MayOpen("a.brevanta", kWorkFileMaxBytes).error, "");
    EXPECT_EQ(page.Work(), before);
    EXPECT_EQ(page.changes, changes);
    EXPECT_EQ(page.history.UndoCaption(), "Undo typing in matrix 1");
    EXPECT_EQ(page.files.Save().name, "a.brevanta");
}

// A cell that holds no whole number cannot be saved: nothing is, the error
// names the cell, and the work keeps no file it was never saved to.
TEST(FilesSessionTest, ACellOfNoNumberSavesNothing)
{
    Page page;
    page.session.SetCellText("m2", 2, 1, "-", "insertText");
    const SavedFile saved = page.files.Save();
    EXPECT_EQ(saved.outcome.error,
              "Matrix 2, row 2, column 3 holds \"-\", which is not a whole number, so nothing was saved.");
    EXPECT_EQ(saved.outcome.errorCell, "Matrix 2, row 2, column 3");
    EXPECT_EQ(saved.name, "");
    EXPECT_EQ(saved.text, "");
    page.session.SetCellText("m2", 2, 1, "-3", "insertText");
    EXPECT_EQ(page.files.UnsavedQuestion(), "") << "still work of no file";
}

// Work kept at the end of a visit comes back at the next, every text as it
// was, with its file and its changes, as the first state of the history;
// the page is told of every change of the work but not of the resumed one.
TEST(FilesSessionTest, KeptWorkComesBackAtTheNextVisit)
{
    std::string kept;
    {
        Page visit;
        visit.files.Open("lesson.brevanta", kLesson);
        visit.session.SetBoxText("rows2", "9");
        visit.session.SetCellText("m2", 0, 8, "-", "insertText");
        visit.session.SetBoxText("rows2", "3"); // the "-" hidden
        EXPECT_EQ(visit.changes, 4);
        visit.history.Undo();
        EXPECT_EQ(visit.changes, 5);
        visit.history.Redo();
        kept = visit.files.Kept();
        Page next;
        const Outcome resumed = next.files.Resume(kept);
        EXPECT_EQ(resumed.error, "");
        EXPECT_TRUE(resumed.announcements.empty());
        EXPECT_EQ(next.Work(), visit.Work());
        EXPECT_EQ(next.changes, 0);
        EXPECT_FALSE(next.history.CanUndo());
        EXPECT_NE(next.files.UnsavedQuestion().find("since lesson.brevanta was last"), std::string::npos)
            << "the kept work's changes are not in lesson.brevanta";
    }
}

// Kept work that cannot be read is reported once with the core's sentence
// and changes nothing, however far the reading got.
TEST(FilesSessionTest, KeptWorkThatCannotBeReadChangesNothing)
{
    Page page;
    const WorkSnapshot start = page.Work();
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"the second matrix wrong", R"({"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": [[5]]},
"matrix2": {"rows": 12, "columns": 1, "cells": []}})",
         "The matrices kept from the last visit cannot be read and have been dropped: line 2: matrix 2 has 12 "
         "rows, and a matrix has 1 to 9."},
        {"cut short", R"({"version": 1, "matrix1": {"rows": 1)",
         "The matrices kept from the last visit cannot be read and have been dropped: line 1, column 37: the file "
         "ends before its JSON does."},
        {"a path for its file", R"({"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": [[5]]},
"matrix2": {"rows": 1, "columns": 1, "cells": []}, "file": "../a.brevanta"})",
         "The matrices kept from the last visit cannot be read and have been dropped: line 2: the file's name "
         "\"../a.brevanta\" is not the name of a file."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = page.files.Resume(c.text);
        EXPECT_EQ(outcome.error, c.error) << c.what;
        EXPECT_TRUE(outcome.announcements.empty()) << c.what;
        EXPECT_EQ(page.Work(), start) << c.what;
        EXPECT_EQ(page.files.Save().name, "Matrices.brevanta") << c.what;
    }
    EXPECT_EQ(page.files.NotKept("QuotaExceededError: The quota has been exceeded.").error,
              "The matrices cannot be kept for the next visit: QuotaExceededError: The quota has been exceeded.");
}

} // namespace
} // namespace brevanta::web
