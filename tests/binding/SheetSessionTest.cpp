// The page's worksheet dialog over the core, natively and in WebAssembly
// alike: the sheet follows the choices with its seed, a code brings its
// sheet and choices back or is refused beside its box, the quiz is the
// desktop's, and no failure escapes.
#include "web/binding/SheetSession.h"
#include "workbench/worksheet/MoodleQuiz.h"

#include <gtest/gtest.h>

using namespace brevanta;
using namespace brevanta::web;

namespace {

WorksheetSettings Choices(int tasks, bool mixed, EntryRange range, bool key)
{
    WorksheetSettings settings;
    settings.tasks = tasks;
    settings.mixed = mixed;
    settings.rows1 = 2;
    settings.inner = 4;
    settings.cols2 = 1;
    settings.range = range;
    settings.answerKey = key;
    return settings;
}

// The seed given to the constructor stays with the session, so a sheet is fixed by seed and
// choices together. Returning to the default settings therefore brings back the first code and the
// same task codes.
TEST(SheetSessionTest, ChoicesKeepTheSeedAndAChoiceNoSheetHasChangesNothing)
{
    SheetSession session(12345);
    const SheetView first = session.View();
    // A fresh session starts from default-constructed settings, which give 10 tasks, as the next
    // check shows.
    EXPECT_EQ(first.settings, WorksheetSettings{});
    ASSERT_EQ(first.tasks.size(), 10u);
    EXPECT_EQ(first.codeLine, "Sheet code: " + first.code);

    Outcome outcome = session.SetChoices(Choices(12, false, EntryRange::TwoDigits, false));
    EXPECT_EQ(outcome.error, "");
    const SheetView longer = session.View();
    EXPECT_NE(longer.code, first.code);
    ASSERT_EQ(longer.tasks.size(), 12u);
    // Choices fixes the sizes at rows1 2, inner 4, cols2 1. The first 27 characters, "Task 12: "
    // (9) plus "2 by 4 " (7), "times " (6) and "4 by " (5), stop just before the second factor's
    // column count.
    EXPECT_EQ(longer.tasks[11].substr(0, 27), "Task 12: 2 by 4 times 4 by ");
    // Back to the first choices: the first sheet again, as its seed stayed.
    EXPECT_EQ(session.SetChoices(WorksheetSettings{}).error, "");
    EXPECT_EQ(session.View().code, first.code);
    EXPECT_EQ(session.View().taskCodes, first.taskCodes);

    // 41 is one past the 1 to 40 that the refusal names. A refused choice comes back as an error
    // named "Brevanta", and the sheet shown keeps its earlier code.
    outcome = session.SetChoices(Choices(41, true, EntryRange::Digits, true));
    EXPECT_EQ(outcome.error, "A worksheet has 1 to 40 tasks, not 41.");
    EXPECT_EQ(outcome.errorName, "Brevanta");
    EXPECT_EQ(session.View().code, first.code);
}

TEST(SheetSessionTest, NewSheetDrawsOtherTasksForTheSameChoicesAndSaysSo)
{
    SheetSession session(1);
    ASSERT_EQ(session.SetChoices(Choices(3, true, EntryRange::SmallSigned, true)).error, "");
    const SheetView before = session.View();
    // NewSheet takes a new seed and keeps the settings, so only the code and the tasks change. Its
    // single announcement names the new code and the task count, here 3.
    const Outcome outcome = session.NewSheet(2);
    const SheetView after = session.View();
    EXPECT_NE(after.code, before.code);
    EXPECT_EQ(after.settings, before.settings);
    EXPECT_EQ(outcome.announcements, std::vector<std::string>{"New sheet, code " + after.code + ", 3 tasks"});
}

TEST(SheetSessionTest, ACodeOpensItsSheetOrIsRefusedBesideItsBox)
{
    WorksheetSettings wanted = Choices(7, false, EntryRange::TwoDigits, false);
    // The code is made directly from the core with seed 987654, while the session starts from seed
    // 5. Matching the code and the settings therefore shows that both were read back from the code
    // itself.
    const std::string code = WorksheetOfSeed(wanted, 987654).code;
    SheetSession session(5);
    // Spaces and a newline around the code are accepted, as text pasted into the box might carry
    // them.
    SheetCodeOutcome opened = session.OpenCode("  " + code + "\n");
    EXPECT_EQ(opened.refusal, "");
    EXPECT_EQ(opened.outcome.announcements, std::vector<std::string>{"Sheet " + code + " opened, 7 tasks"});
    EXPECT_EQ(session.View().code, code);
    EXPECT_EQ(session.View().settings, wanted);

    // Each refusal comes back as refusal text and as the only announcement, never as an error. The
    // sheet opened before stays in place.
    struct Refused {
        std::string typed;
        std::string refusal;
    };
    const Refused cases[] = {
        {"", "That sheet code cannot be opened: Type a sheet code first"},
        {"22D6VY8Q",
         "That sheet code cannot be opened: This is the code of one task, not of a sheet: open it in the "
         "practice window"},
        {code.substr(0, 9) + (code[9] == 'A' ? "B" : "A"),
         "That sheet code cannot be opened: This sheet code has a mistake: a character is mistyped or two are "
         "swapped"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.typed);
        opened = session.OpenCode(c.typed);
        EXPECT_EQ(opened.refusal, c.refusal);
        EXPECT_EQ(opened.outcome.error, "");
        EXPECT_EQ(opened.outcome.announcements, std::vector<std::string>{c.refusal});
        EXPECT_EQ(session.View().code, code);
    }
}

TEST(SheetSessionTest, TheQuizIsTheDesktopsAndAnImpossibleTitleMakesNone)
{
    SheetSession session(77);
    // The title holds XML special characters and braces, so the quiz bytes must equal exactly what
    // MoodleQuizXml makes for the same sheet reopened from its code.
    const std::string title = "7b <&> {1:NUMERICAL:=1:0}";
    const QuizDownload quiz = session.Quiz(title);
    EXPECT_EQ(quiz.outcome.error, "");
    const std::string code = session.View().code;
    EXPECT_EQ(quiz.bytes, MoodleQuizXml(OpenSheetCode(code), title));
    EXPECT_EQ(quiz.fileName, "Worksheet " + code + ".xml");
    EXPECT_EQ(quiz.outcome.announcements,
              std::vector<std::string>{"Worksheet of 10 tasks saved as a Moodle quiz, Worksheet " + code + ".xml"});

    EXPECT_EQ(session.TitleRefusal(title), "");
    // "one" takes characters 1 to 3, so the tab is character 4. TitleRefusal gives the text
    // without a final period, and Quiz and Printed add one in their errors.
    const std::string refusal = session.TitleRefusal("one\ttwo");
    EXPECT_EQ(refusal, "A title cannot hold a tab (U+0009) (character 4): type it on one line, as text");
    const QuizDownload none = session.Quiz("one\ttwo");
    EXPECT_EQ(none.bytes, "");
    EXPECT_EQ(none.outcome.error, refusal + ".");
    const PrintedOutcome printed = session.Printed("one\ttwo");
    EXPECT_EQ(printed.outcome.error, refusal + ".");
    // An empty title is not refused. The printed sheet then falls back to "Matrix multiplication",
    // and the document is named after the code.
    const PrintedOutcome untitled = session.Printed("");
    EXPECT_EQ(untitled.sheet.title, "Matrix multiplication");
    EXPECT_EQ(untitled.documentName, "Worksheet " + code);
}

} // namespace
