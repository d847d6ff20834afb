/*
 * Checks the seeded number generator, the eight-character task codes and the practice session
 * built on them. A code decodes to a TaskSpec of sizes, entry range and seed, and MakeTask turns
 * that spec into two factors and their product; the codes in kGolden pin both steps. A
 * PracticeSession holds the factor and answer grids of its current task and draws seeds for new
 * tasks from the function given to its constructor. CheckAnswer compares the answer texts with the
 * product cell by cell, and ShowTaskSteps replays a task's product in the workbench log.
 */
#include "WorkbenchFixture.h"

#include "workbench/StepMarks.h"
#include "workbench/TaskCode.h"
#include "workbench/practice/Practice.h"

#include <cctype>

using namespace brevanta;

namespace {

// The generator's reference numbers, as its author publishes them for the
// seed 1234567: a slip in a constant or a shift changes every one of them.
TEST(SplitMix64Test, GivesTheReferenceNumbers)
{
    SplitMix64 numbers(1234567);
    // Each Next call must give the next listed number, so a call too many or too few shifts all
    // the rest.
    for (const std::uint64_t expected : {6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                         4593380528125082431u, 16408922859458223821u})
        EXPECT_EQ(numbers.Next(), expected);
}

// For each bound the generator is seeded with the bound itself and drawn 20000 times. Every value
// must fall below the bound, and for bounds up to 200 every value from 0 to bound - 1 must appear.
// With bound 199 each value is expected about 100 times, so a value never drawn is not a matter of
// luck.
TEST(SplitMix64Test, BelowStaysBelowAndReachesEveryValue)
{
    for (const std::uint32_t bound : {1u, 2u, 10u, 19u, 199u, kSeedCount}) {
        SplitMix64 numbers(bound);
        // The flags are capped at 200, so for a larger bound only values below 200 are marked and
        // the final count is skipped.
        std::vector<bool> seen(std::min<std::uint32_t>(bound, 200));
        for (int i = 0; i < 20000; ++i) {
            const std::uint32_t value = numbers.Below(bound);
            ASSERT_LT(value, bound);
            if (value < seen.size()) seen[value] = true;
        }
        if (bound <= 200) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(bound)) << bound;
        }
    }
}

// One handed-out code with the spec it must decode to and the task it must give, each matrix
// listed row by row. For "4GE5D7GR", sizes {1, 4, 2} mean a 1 x 4 factor, a 4 x 2 factor and a 1 x
// 2 product, hence 4, 8 and 2 numbers.
struct Golden {
    const char* code;
    TaskSpec spec;
    std::vector<std::int32_t> factor1, factor2, product;
};

// Codes a teacher may have handed out: they must give these numbers for
// ever, on every machine.
const Golden kGolden[] = {
    {"22222222", {1, 1, 1, EntryRange::Digits, 0}, {5}, {4}, {20}},
    {"22D6VY8Q",
     {2, 3, 2, EntryRange::SmallSigned, 4711},
     {-9, 5, 4, 5, -7, 7},
     {-2, -7, -8, -1, -6, 7},
     {-46, 86, 4, 21}},
    {"ZZZZYDF8",
     {3, 3, 3, EntryRange::TwoDigits, 12580069},
     {-86, -87, -75, -68, 34, -15, -58, 55, 31},
     {64, 42, 15, -87, 66, -11, -13, -26, 19},
     {3040, -7404, -1758, -7115, -222, -1679, -8900, 388, -886}},
    {"4GE5D7GR", {1, 4, 2, EntryRange::Digits, 999999}, {9, 7, 5, 6}, {6, 1, 9, 3, 3, 5, 9, 7}, {186, 97}},
    {"24E8K2DD", {3, 2, 1, EntryRange::TwoDigits, 31337}, {-17, -86, 57, 9, 51, 21}, {-45, 21}, {-1041, -2376, -1854}},
};

// Each golden code is checked both ways: decoding gives the listed spec, encoding that spec gives
// back the same text, and MakeTask gives the listed entries.
TEST(TaskCodeTest, GoldenCodesGiveTheirTasks)
{
    for (const Golden& golden : kGolden) {
        SCOPED_TRACE(golden.code);
        const TaskSpec spec = DecodeTaskCode(golden.code);
        EXPECT_EQ(spec, golden.spec);
        EXPECT_EQ(EncodeTaskCode(golden.spec), golden.code);
        const Task task = MakeTask(spec);
        EXPECT_EQ(task.factor1, golden.factor1);
        EXPECT_EQ(task.factor2, golden.factor2);
        EXPECT_EQ(task.product, golden.product);
    }
}

// Specs at the edges of each field are encoded and decoded again: sizes 1 and 9, every entry
// range, and seeds up to kSeedCount - 1. Each code must have kTaskCodeLength characters from
// kTaskCodeAlphabet and decode to its spec in upper or lower case.
TEST(TaskCodeTest, EverySpecRoundTripsInEitherCase)
{
    for (int range = 0; range < kEntryRangeCount; ++range)
        for (const int rows1 : {1, 5, 9})
            for (const int inner : {1, 9})
                for (const int cols2 : {1, 4, 9})
                    for (const std::uint32_t seed : {0u, 1u, 30u, 31u, 5'000'000u, kSeedCount - 1}) {
                        const TaskSpec spec{rows1, inner, cols2, static_cast<EntryRange>(range), seed};
                        const std::string code = EncodeTaskCode(spec);
                        ASSERT_EQ(code.size(), std::size_t{kTaskCodeLength});
                        for (const char ch : code)
                            ASSERT_NE(kTaskCodeAlphabet.find(ch), std::string_view::npos) << code;
                        std::string lower = code;
                        // std::tolower gets the char as unsigned char, since a negative value
                        // other than EOF is undefined behaviour for it.
                        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                        EXPECT_EQ(DecodeTaskCode(code), spec) << code;
                        EXPECT_EQ(DecodeTaskCode(lower), spec) << lower;
                    }
}

struct BadCode {
    std::string code;
    std::string message;
};

// Positions count from 1 and count a two-byte UTF-8 character as one. A character codes never use
// is reported before a wrong length, as "o" and "22D6V1" show. White space alone counts as nothing
// typed, while a space or mark inside the code, or a right-to-left mark even at the front, is
// named. The last three cases use only code characters and fail on the check character or because
// no task has that number.
TEST(TaskCodeTest, BadCodesAreRefusedSayingWhy)
{
    const BadCode cases[] = {
        {"", "Type a task code first"},
        {"22D6VY8", "A task code has 8 characters, this one has 7"},
        {"22D6VY8QQ", "A task code has 8 characters, this one has 9"},
        {"22D6VY0Q", "Task codes have no 0 and no O (character 7): check the code again"},
        {"o", "Task codes have no 0 and no O (character 1): check the code again"},
        {"22D6V1", "Task codes have no 1, I or L (character 6): check the code again"},
        {"22l6VY8Q", "Task codes have no 1, I or L (character 3): check the code again"},
        {"22D6-VY8Q",
         "Task codes have no \"-\" (character 5): they use the digits 2 to 9 and the letters other "
         "than I, L and O"},
        {"22D6 VY8Q",
         "The code's character 5 is a space, not one task codes use: they use the digits 2 to 9 "
         "and the letters other than I, L and O"},
        {"22D6\xc3\xa9Y8Q",
         "Task codes have no \"\xc3\xa9\" (character 5): they use the digits 2 to 9 and the "
         "letters other than I, L and O"},
        // What cannot be seen is named.
        {"22D6\u200bVY8Q",
         "The code's character 5 is a zero-width space (U+200B), not one task codes use: they "
         "use the digits 2 to 9 and the letters other than I, L and O"},
        {"\u200f22D6VY8Q",
         "The code's character 1 is a right-to-left mark (U+200F), not one task codes use: they "
         "use the digits 2 to 9 and the letters other than I, L and O"},
        {"22D6\tVY8Q",
         "The code's character 5 is a tab (U+0009), not one task codes use: they use the digits 2 to "
         "9 and the letters other than I, L and O"},
        {"22D6\x7fVY8Q",
         "The code's character 5 is a control character (U+007F), not one task codes use: they use "
         "the digits 2 to 9 and the letters other than I, L and O"},
        {"22D6\xffVY8Q",
         "The code's character 5 is a byte that is not UTF-8 (0xFF), not one task codes use: they "
         "use the digits 2 to 9 and the letters other than I, L and O"},
        {" \xc2\xa0\u200b\t\n", "Type a task code first"},
        {"22D6VY8R", "This task code has a mistake: a character is mistyped or two are swapped"},
        {"22D6YV8Q", "This task code has a mistake: a character is mistyped or two are swapped"},
        // The largest seven characters stand for more than there are tasks.
        {"ZZZZZZZ6", "This is not the code of a task"},
    };
    // A decode that succeeds fails the case; an exception other than ETaskCode is not caught here
    // and fails the test too.
    for (const BadCode& bad : cases) {
        try {
            DecodeTaskCode(bad.code);
            ADD_FAILURE() << "accepted " << bad.code;
        } catch (const ETaskCode& e) {
            EXPECT_EQ(e.Message(), bad.message) << bad.code;
        }
    }
}

// A code is copied from a board, a mail or a chat with white space around it
// that nobody can see: none of it is part of the code.
TEST(TaskCodeTest, WhiteSpaceAroundACodeIsNotPartOfIt)
{
    // The spec decoded from the bare code is what each padded variant must reach, including one in
    // lower case ending in a carriage return and line feed.
    const TaskSpec spec = DecodeTaskCode("22D6VY8Q");
    for (const std::string code : {" 22D6VY8Q ", "\t22d6vy8q\r\n",
                                   "\xc2\xa0"
                                   "22D6VY8Q"
                                   "\xc2\xa0",
                                   "\u200b22D6VY8Q\u200b", "\ufeff22D6VY8Q", "\u202f\u2060 22D6VY8Q\u3000\u2009"})
        EXPECT_EQ(DecodeTaskCode(code), spec) << code;
}

// The check character's promise: one character typed wrong, or two
// neighbours swapped, never gives another task.
TEST(TaskCodeTest, CheckCharacterCatchesEverySingleSlip)
{
    // Each position of each golden code gets every other alphabet character, and each pair of
    // different neighbours is swapped; every such slip must throw ETaskCode. Equal neighbours are
    // skipped because swapping them gives the same code, so "22222222" is tested by substitutions
    // alone.
    for (const Golden& golden : kGolden) {
        const std::string code = golden.code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const char other : kTaskCodeAlphabet) {
                if (other == code[i]) continue;
                std::string typo = code;
                typo[i] = other;
                EXPECT_THROW(DecodeTaskCode(typo), ETaskCode) << typo;
            }
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_THROW(DecodeTaskCode(swapped), ETaskCode) << swapped;
            }
        }
    }
}

// For each range, 40 seeds of a 9 x 9 by 9 x 9 task give 40 x 162 = 6480 entries, whose lowest and
// highest must equal LowestEntry and HighestEntry: no entry leaves the range and both ends are
// reached.
TEST(TaskTest, EntriesStayInTheirRange)
{
    for (int range = 0; range < kEntryRangeCount; ++range) {
        const auto r = static_cast<EntryRange>(range);
        std::int32_t lowest = 1000, highest = -1000;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            const Task task = MakeTask({9, 9, 9, r, seed});
            for (const auto* entries : {&task.factor1, &task.factor2})
                for (const std::int32_t entry : *entries) {
                    lowest = std::min(lowest, entry);
                    highest = std::max(highest, entry);
                }
        }
        EXPECT_EQ(lowest, LowestEntry(r));
        EXPECT_EQ(highest, HighestEntry(r));
    }
}

// The task of code 22D6VY8Q: (-9 5 4; 5 -7 7) times (-2 -7; -8 -1; -6 7)
// is (-46 86; 4 21).
class PracticeTest : public testing::Test {
protected:
    // The entropy always returns 42, and opening "22D6VY8Q" replaces whatever task the constructor
    // drew, so each test starts from the task named above.
    PracticeTest() : session([] { return std::uint64_t{42}; }) { session.OpenCode("22D6VY8Q"); }

    void Answer(const Matrix& rows) { Write(session.answer, rows); }

    PracticeSession session;
};

// One answer with its expected verdicts in row order, the summary line and the list of wrong
// cells, which counts rows and columns from 1.
struct AnswerCase {
    const char* what;
    Matrix answer;
    std::vector<CellVerdict> verdicts;
    const char* verdict;
    const char* wrongCells;
};

// All cases share one session; each Answer overwrites all four cells, so no case sees another's
// texts. "8-6", a lone "-" and a number too large to hold are NotInteger rather than Wrong. The
// third verdict, for "-4", is row 2, column 1 in the text.
TEST_F(PracticeTest, ChecksEveryCell)
{
    using V = CellVerdict;
    const AnswerCase cases[] = {
        {"all right", {{"-46", "86"}, {"4", "21"}}, {V::Right, V::Right, V::Right, V::Right}, "All 4 cells right", ""},
        {"one wrong",
         {{"-46", "86"}, {"-4", "21"}},
         {V::Right, V::Right, V::Wrong, V::Right},
         "3 of 4 cells right",
         "Wrong: row 2, column 1."},
        {"an empty cell",
         {{"-46", ""}, {"4", "21"}},
         {V::Right, V::Empty, V::Right, V::Right},
         "3 of 4 cells right",
         "Wrong: row 1, column 2 (empty)."},
        {"not integers",
         {{"-46", "8-6"}, {"-", "21"}},
         {V::Right, V::NotInteger, V::NotInteger, V::Right},
         "2 of 4 cells right",
         "Wrong: row 1, column 2 (not an integer); row 2, column 1 (not an integer)."},
        {"overflowing text",
         {{"-46", "86"}, {"4", "99999999999999999999"}},
         {V::Right, V::Right, V::Right, V::NotInteger},
         "3 of 4 cells right",
         "Wrong: row 2, column 2 (not an integer)."},
        // The program's own integer texts count: leading zeros, a plus sign.
        {"integer texts",
         {{"-046", "+86"}, {"0004", "21"}},
         {V::Right, V::Right, V::Right, V::Right},
         "All 4 cells right",
         ""},
        {"nothing typed",
         {{"", ""}, {"", ""}},
         {V::Empty, V::Empty, V::Empty, V::Empty},
         "0 of 4 cells right",
         "Wrong: row 1, column 1 (empty); row 1, column 2 (empty); row 2, column 1 (empty); row 2, column 2 (empty)."},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Answer(c.answer);
        const AnswerCheck check = CheckAnswer(session.CurrentTask(), session.answer);
        EXPECT_EQ(check.cells, c.verdicts);
        EXPECT_EQ(VerdictText(check), c.verdict);
        EXPECT_EQ(WrongCellsText(check), c.wrongCells);
        EXPECT_EQ(Read(session.answer), c.answer); // checking changes no text
    }
}

// At 3 columns the answer is 2 x 3 against a 2 x 2 product, so CheckAnswer throws EPractice naming
// both shapes instead of judging cells.
TEST_F(PracticeTest, AnswerOfTheWrongSizeIsRefused)
{
    session.answer.SetColCount(3);
    try {
        CheckAnswer(session.CurrentTask(), session.answer);
        ADD_FAILURE() << "checked an answer of the wrong size";
    } catch (const EPractice& e) {
        EXPECT_EQ(e.Message(), "The answer has 2 rows and 3 columns, the product 2 rows and 2 columns");
    }
}

// With nine wrong cells the list names the first six in row order and counts the other three. A
// lone right cell gets its own sentence, and a count of one takes the singular.
TEST(PracticeTexts, LongListsEndInACountAndOneCellReadsNaturally)
{
    const AnswerCheck nineWrong{3, 3, std::vector<CellVerdict>(9, CellVerdict::Wrong)};
    EXPECT_EQ(WrongCellsText(nineWrong),
              "Wrong: row 1, column 1; row 1, column 2; row 1, column 3; row 2, column 1; "
              "row 2, column 2; row 2, column 3; and 3 more cells.");
    EXPECT_EQ(VerdictText(AnswerCheck{1, 1, {CellVerdict::Right}}), "The cell is right");
    EXPECT_EQ(VerdictText(AnswerCheck{1, 1, {CellVerdict::Empty}}), "0 of 1 cell right");
    EXPECT_EQ(ScoreText(0, 1), "Score: 0 of 1 task solved");
    EXPECT_EQ(ScoreText(2, 3), "Score: 2 of 3 tasks solved");
}

// The first check, with 20 where 21 belongs, counts a try without a solve. After the fix, two
// checks of the same task count one solve and no new try, giving 1 of 1. A new task checked with
// nothing typed adds a try: 1 of 2.
TEST_F(PracticeTest, ScoreCountsTasksTriedAndSolvedOnce)
{
    Answer({{"-46", "86"}, {"4", "20"}});
    session.Check();
    EXPECT_EQ(std::pair(session.Solved(), session.Tried()), std::pair(0, 1));
    session.answer.SetCell(1, 1, "21");
    session.Check();
    session.Check();
    EXPECT_EQ(std::pair(session.Solved(), session.Tried()), std::pair(1, 1));
    session.NewTask(1, 1, 1, EntryRange::Digits);
    session.Check(); // nothing typed
    EXPECT_EQ(std::pair(session.Solved(), session.Tried()), std::pair(1, 2));
}

// Editing a checked cell sends its verdict back to Unchecked while untouched cells keep theirs, so
// the new text shows no verdict from its old value.
TEST_F(PracticeTest, AChangedCellLosesItsVerdict)
{
    Answer({{"-46", "86"}, {"4", "20"}});
    session.Check();
    EXPECT_EQ(session.VerdictAt(1, 1), CellVerdict::Wrong);
    session.answer.SetCell(1, 1, "21");
    EXPECT_EQ(session.VerdictAt(1, 1), CellVerdict::Unchecked);
    EXPECT_EQ(session.VerdictAt(0, 0), CellVerdict::Right);
}

// Opening a 3 x 3 code fills both factor grids and leaves an empty 3 x 3 answer, discarding the 2
// x 2 answer typed before.
TEST_F(PracticeTest, NewTaskFillsTheFactorsAndEmptiesTheAnswer)
{
    Answer({{"1", "2"}, {"3", "4"}});
    session.OpenCode("ZZZZYDF8");
    EXPECT_EQ(Read(session.factor1), (Matrix{{"-86", "-87", "-75"}, {"-68", "34", "-15"}, {"-58", "55", "31"}}));
    EXPECT_EQ(Read(session.factor2), (Matrix{{"64", "42", "15"}, {"-87", "66", "-11"}, {"-13", "-26", "19"}}));
    EXPECT_EQ(Read(session.answer), Matrix(3, std::vector<std::string>(3)));
    EXPECT_EQ(session.Code(), "ZZZZYDF8");
    // Back to a smaller task: nothing of the larger one stays behind.
    session.OpenCode("22222222");
    // Growing factor1 back to 3 x 3 after the 1 x 1 task shows only its 5, so the larger task's
    // entries were cleared, not just hidden.
    session.factor1.SetColCount(3);
    session.factor1.SetRowCount(3);
    EXPECT_EQ(Read(session.factor1), (Matrix{{"5", "", ""}, {"", "", ""}, {"", "", ""}}));
}

// A code that fails its check throws before anything changes: code, answer, verdicts and factors
// stay those of 22D6VY8Q.
TEST_F(PracticeTest, ABadCodeLeavesTheTaskAsItWas)
{
    Answer({{"-46", "86"}, {"4", "20"}});
    session.Check();
    EXPECT_THROW(session.OpenCode("22D6VY8R"), ETaskCode);
    EXPECT_EQ(session.Code(), "22D6VY8Q");
    EXPECT_EQ(Read(session.answer), (Matrix{{"-46", "86"}, {"4", "20"}}));
    EXPECT_EQ(session.VerdictAt(1, 1), CellVerdict::Wrong);
    EXPECT_EQ(Read(session.factor1), (Matrix{{"-9", "5", "4"}, {"5", "-7", "7"}}));
}

// The counting entropy returns 1, 2 and so on. The last check holds only if one value was drawn
// before NewTask, which then gets 2.
TEST_F(PracticeTest, NewTasksDrawTheirSeedsFromTheEntropy)
{
    std::uint64_t next = 1;
    PracticeSession counting([&next] { return next++; });
    const std::string first = counting.Code();
    counting.NewTask(2, 3, 2, EntryRange::SmallSigned);
    EXPECT_NE(counting.Code(), first);
    EXPECT_EQ(counting.CurrentTask().spec, NewTaskSpec(2, 3, 2, EntryRange::SmallSigned, 2));
}

// The steps of a wrong cell, in the log "Do it!" writes for the task.
class ShowStepsTest : public WorkbenchTest { };

// "24E8K2DD" is a 3 x 2 factor times a 2 x 1 factor. ShowTaskSteps loads it into the workbench and
// returns the log line where the asked cell starts; cells are asked out of order, and each must
// still get its own header line.
TEST_F(ShowStepsTest, PutsTheTaskInTheMainWindowAndFindsTheCellsLine)
{
    const Task task = MakeTask(DecodeTaskCode("24E8K2DD")); // 3 x 2 times 2 x 1
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{1, 0}}) {
        const int line = ShowTaskSteps(wb, task, row, col);
        ASSERT_NE(line, StepLog::kNoItem);
        EXPECT_EQ(wb.Memo1.Items()[static_cast<std::size_t>(line)],
                  "Now at row " + std::to_string(row) + ", col " + std::to_string(col));
        // Its marks are the row of matrix 1 and the column of matrix 2 that make the cell.
        EXPECT_EQ(MarksOf(wb.Memo1.Step(line)).m3, (CellMark{col, row}));
    }
    // Each cell's block is a header, two lines per inner term, "Finished cell!" and the stars: 3
    // cells x (2 x 2 + 3) = 21 lines.
    EXPECT_EQ(wb.Memo1.Count(), 3 * 1 * (2 * 2 + 3));
    EXPECT_EQ((std::vector{wb.rows1.Text(), wb.cols1.Text(), wb.rows2.Text(), wb.cols2.Text()}),
              (std::vector<std::string>{"3", "2", "2", "1"}));
    EXPECT_EQ((std::vector{wb.r1.Caption(), wb.c1.Caption(), wb.r2.Caption(), wb.c2.Caption()}),
              (std::vector<std::string>{"3", "2", "2", "1"}));
    EXPECT_EQ(Read(wb.m1), (Matrix{{"-17", "-86"}, {"57", "9"}, {"51", "21"}}));
    EXPECT_EQ(Read(wb.m2), (Matrix{{"-45"}, {"21"}}));
    EXPECT_EQ(Read(wb.m3), (Matrix{{"-1041"}, {"-2376"}, {"-1854"}}));
    EXPECT_TRUE(wb.butGo.Enabled());
    // Row 3 lies past the product's last row, so no cell starts there.
    EXPECT_EQ(FindCellStartLine(wb.Memo1, 3, 0), StepLog::kNoItem);
}

} // namespace
