/*
 * Tests worksheets end to end: EncodeSheetCode turns settings and a seed into a sheet code,
 * OpenSheetCode reads a code back into settings, seed and tasks, and each task carries its own
 * task code that DecodeTaskCode and MakeTask turn back into the same numbers. A golden table pins
 * codes and tasks, while the other tests cover round trips over every setting, how tasks depend on
 * settings and seed, and the exact messages for bad settings, codes and titles. The last test
 * switches the global core catalog with UseCoreCatalog, so it sets English back when it ends, for
 * whatever test runs next.
 */
#include "workbench/worksheet/Worksheet.h"
#include "workbench/Spoken.h"
#include "workbench/worksheet/SheetWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace brevanta;

namespace {

// Settings for a sheet whose tasks all share one size: rows1 × inner for the first matrix and
// inner × cols2 for the second. The mixed flag and any other field keep the defaults of
// WorksheetSettings.
WorksheetSettings Fixed(int tasks, int rows1, int inner, int cols2, EntryRange range, bool key)
{
    WorksheetSettings s;
    s.tasks = tasks;
    s.rows1 = rows1;
    s.inner = inner;
    s.cols2 = cols2;
    s.range = range;
    s.answerKey = key;
    return s;
}

// Settings for a mixed sheet: only the flag is set, and the size fields stay at their defaults,
// which the refusal test shows a mixed sheet ignores.
WorksheetSettings Mixed(int tasks, EntryRange range, bool key)
{
    WorksheetSettings s;
    s.tasks = tasks;
    s.mixed = true;
    s.range = range;
    s.answerKey = key;
    return s;
}

// A code together with the settings and seed it must encode, and the task codes its sheet must
// list, in order.
struct GoldenSheet {
    const char* code;
    WorksheetSettings settings;
    std::uint32_t seed;
    std::vector<const char*> taskCodes;
};

// Sheets a teacher may have handed out: their codes must bring back these
// tasks, in this order, for ever and on every machine. Each task code stands
// for its numbers (the task code's own golden table holds to that); one
// task's numbers are written out below as well.
const GoldenSheet kGoldenSheets[] = {
    {"222222228N", Fixed(1, 1, 1, 1, EntryRange::Digits, false), 0, {"FDNHGETK"}},
    {"222XURKMN6", Fixed(3, 2, 3, 2, EntryRange::SmallSigned, true), 4711, {"FPJ4MNZN", "9VBM448V", "2JS9TZHV"}},
    {"ZZZZZSK2UT",
     Mixed(6, EntryRange::TwoDigits, true),
     kSheetSeedCount - 1,
     {"GUM6B3RY", "SMMKEP63", "25ZJTA8Q", "D9XE2N66", "9QXRSUNW", "XM9ZD6YV"}},
    {"222EEEGDZ9",
     Mixed(12, EntryRange::Digits, true),
     2026,
     {"RH97M5CJ", "3JXY8PSV", "96RS9A3M", "MW2T8AX3", "YXQ74UR9", "3K35D46D", "5NBTWEDZ", "QCBVBG9F", "WFDT87RF",
      "WENMFA8X", "KF8V94N2", "HQPMVU2V"}},
    {"UD7BQDGXTJ",
     Fixed(40, 9, 9, 9, EntryRange::TwoDigits, false),
     123456789,
     {"P826BZYX", "5B7NJCZ8", "QB22SJSK", "VS5SS3KP", "EBCPVJ7H", "SSQS2QPT", "2NBP3CHQ", "H65H5JHC",
      "J66WPQ53", "QJ5YDYCV", "GAFSYUXE", "AF9C99XP", "HQN2G3C7", "THXTY9JQ", "U3B397SK", "ATYM7MS6",
      "S5STWTFF", "499V4SF3", "5HAYSXJX", "5KVU3U3R", "BDGX38ST", "WTYAW5CB", "G5VN22QA", "WYM4KGH7",
      "YKZNZWHD", "STH9JPA5", "37B6DZSF", "8D6G9A54", "5PYHQBXB", "6BZ3VPKM", "UE5JFBSP", "MT7PAABD",
      "QS5NJGSV", "CX3YK65G", "NGW8NG4U", "4A2QAC63", "ASS6C55W", "U9JHD5MM", "AVUCUU2Z", "9FWS2NMC"}},
};

TEST(WorksheetTest, GoldenCodesGiveTheirTasks)
{
    for (const GoldenSheet& golden : kGoldenSheets) {
        SCOPED_TRACE(golden.code);
        // Both directions are checked. The settings and seed must give exactly this code, and
        // opening the code must give them back.
        EXPECT_EQ(EncodeSheetCode(golden.settings, golden.seed), golden.code);
        const Worksheet sheet = OpenSheetCode(golden.code);
        EXPECT_EQ(sheet.code, golden.code);
        EXPECT_EQ(sheet.settings, golden.settings);
        EXPECT_EQ(sheet.seed, golden.seed);
        ASSERT_EQ(sheet.tasks.size(), golden.taskCodes.size());
        for (std::size_t i = 0; i < sheet.tasks.size(); ++i) {
            const SheetTask& task = sheet.tasks[i];
            EXPECT_EQ(task.code, golden.taskCodes[i]) << "task " << i + 1;
            // The task code opens this very task in the practice window.
            const Task again = MakeTask(DecodeTaskCode(task.code));
            EXPECT_EQ(task.task.spec, again.spec);
            EXPECT_EQ(task.task.factor1, again.factor1);
            EXPECT_EQ(task.task.factor2, again.factor2);
            EXPECT_EQ(task.task.product, again.product);
        }
    }
    // The first task of the 12-task mixed sheet, written out.
    const Worksheet mixed = OpenSheetCode("222EEEGDZ9");
    const Task& first = mixed.tasks.front().task;
    // TaskSpec reads rows1, inner, cols2, range, seed, so factor1 holds 1×4 = 4 numbers and
    // factor2 holds 4×3 = 12, row by row. The first product entry is 9·5 + 5·9 + 2·8 + 7·3 = 127,
    // taken from factor2's first column 5, 9, 8, 3.
    EXPECT_EQ(first.spec, (TaskSpec{1, 4, 3, EntryRange::Digits, 9127183}));
    EXPECT_EQ(first.factor1, (std::vector<std::int32_t>{9, 5, 2, 7}));
    EXPECT_EQ(first.factor2, (std::vector<std::int32_t>{5, 0, 2, 9, 3, 6, 8, 2, 2, 3, 7, 2}));
    EXPECT_EQ(first.product, (std::vector<std::int32_t>{127, 68, 66}));
}

// Every choice a teacher can make comes back from the code, in either case.
TEST(WorksheetTest, EverySettingRoundTrips)
{
    // Sizes of 1, 5 and 9 are tried in each of the three places, with the other two places held at
    // the ends 1 and 9. Every task count, range and key choice is crossed with these and with a
    // mixed sheet.
    std::vector<WorksheetSettings> all;
    for (const int tasks : {1, 2, 10, 39, 40})
        for (int range = 0; range < kEntryRangeCount; ++range)
            for (const bool key : {false, true}) {
                const auto r = static_cast<EntryRange>(range);
                all.push_back(Mixed(tasks, r, key));
                for (int size = 1; size <= 9; size += 4) {
                    all.push_back(Fixed(tasks, size, 1, 9, r, key));
                    all.push_back(Fixed(tasks, 9, size, 1, r, key));
                    all.push_back(Fixed(tasks, 1, 9, size, r, key));
                }
            }
    // Every pair of settings and seed must give its own code, so the set must never already hold a
    // code.
    std::set<std::string> codes;
    for (const WorksheetSettings& settings : all)
        for (const std::uint32_t seed : {0u, 1u, 77777777u, kSheetSeedCount - 1}) {
            const std::string code = EncodeSheetCode(settings, seed);
            ASSERT_EQ(code.size(), std::size_t{kSheetCodeLength});
            EXPECT_TRUE(codes.insert(code).second) << "two sheets share " << code;
            std::string lower = code;
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // OpenSheetCode must read a code in lower case and strip a leading space and a
            // trailing zero-width space. sheet.code is still the upper-case form.
            const Worksheet sheet = OpenSheetCode(" " + lower + "\u200b");
            EXPECT_EQ(sheet.code, code);
            EXPECT_EQ(sheet.settings, settings) << code;
            EXPECT_EQ(sheet.seed, seed) << code;
            EXPECT_EQ(sheet.tasks.size(), static_cast<std::size_t>(settings.tasks));
        }
}

TEST(WorksheetTest, TasksHaveTheSheetsSizesAndRange)
{
    // Each task of a fixed sheet has the sheet's sizes and range. Only the seed differs from task
    // to task, so it is taken from the task itself.
    const Worksheet fixed = WorksheetOfSeed(Fixed(40, 2, 5, 3, EntryRange::SmallSigned, true), 99);
    for (const SheetTask& task : fixed.tasks)
        EXPECT_EQ(task.task.spec, (TaskSpec{2, 5, 3, EntryRange::SmallSigned, task.task.spec.seed}));

    // A mixed sheet reaches every size from 1 to 4 in each place, and no more.
    const Worksheet mixed = WorksheetOfSeed(Mixed(40, EntryRange::TwoDigits, true), 99);
    std::set<int> rows1, inner, cols2;
    std::set<std::uint32_t> seeds;
    for (const SheetTask& task : mixed.tasks) {
        EXPECT_EQ(task.task.spec.range, EntryRange::TwoDigits);
        rows1.insert(task.task.spec.rows1);
        inner.insert(task.task.spec.inner);
        cols2.insert(task.task.spec.cols2);
        seeds.insert(task.task.spec.seed);
    }
    // With 40 tasks, every size from 1 to 4 shows up in each place, and nothing outside that span.
    for (const auto* sizes : {&rows1, &inner, &cols2}) EXPECT_EQ(*sizes, (std::set<int>{1, 2, 3, 4}));
    // The tasks' seeds must all differ.
    EXPECT_EQ(seeds.size(), mixed.tasks.size()) << "tasks repeat";
}

// The students' copy without a key has the tasks of the teacher's copy with
// one, and a longer sheet of the same seed begins with the shorter one's
// tasks; other sizes or another range give other tasks.
TEST(WorksheetTest, KeyAndLengthLeaveTheTasksAlone)
{
    // Task codes of the sheet with seed 31337 under the given settings, in order.
    const auto taskCodes = [](const WorksheetSettings& settings) {
        std::vector<std::string> codes;
        for (const SheetTask& task : WorksheetOfSeed(settings, 31337).tasks) codes.push_back(task.code);
        return codes;
    };
    const auto withKey = taskCodes(Mixed(12, EntryRange::Digits, true));
    // The key setting leaves the tasks unchanged.
    EXPECT_EQ(taskCodes(Mixed(12, EntryRange::Digits, false)), withKey);
    const auto longer = taskCodes(Mixed(20, EntryRange::Digits, true));
    // The 20-task sheet begins with the 12-task sheet's tasks in the same order.
    EXPECT_TRUE(std::equal(withKey.begin(), withKey.end(), longer.begin()));
    // The key still changes the sheet code, so the two copies can be told apart.
    EXPECT_NE(EncodeSheetCode(Mixed(12, EntryRange::Digits, true), 31337),
              EncodeSheetCode(Mixed(12, EntryRange::Digits, false), 31337));

    // Another range changes the first task's code within its first seven characters.
    EXPECT_NE(taskCodes(Mixed(12, EntryRange::SmallSigned, true))[0].substr(0, 7), withKey[0].substr(0, 7));
    const auto fixed = taskCodes(Fixed(12, 3, 3, 3, EntryRange::Digits, true));
    const auto other = taskCodes(Fixed(12, 3, 3, 2, EntryRange::Digits, true));
    // The two fixed sheets differ only in cols2, and that alone changes the first task's seed, so
    // the sizes take part in deriving task seeds.
    EXPECT_NE(DecodeTaskCode(fixed[0]).seed, DecodeTaskCode(other[0]).seed);
}

TEST(WorksheetTest, NewSheetsComeFromTheEntropy)
{
    const WorksheetSettings settings = Mixed(10, EntryRange::Digits, true);
    // The same entropy gives the same sheet, and each of the 50 entropy values below gives a sheet
    // of its own.
    EXPECT_EQ(MakeWorksheet(settings, 5).code, MakeWorksheet(settings, 5).code);
    std::set<std::string> codes;
    for (std::uint64_t entropy = 0; entropy < 50; ++entropy) codes.insert(MakeWorksheet(settings, entropy).code);
    EXPECT_EQ(codes.size(), 50u);
}

struct BadSettings {
    WorksheetSettings settings;
    const char* message;
};

TEST(WorksheetTest, SettingsOutOfRangeAreRefusedSayingWhy)
{
    const BadSettings cases[] = {
        {Fixed(0, 3, 3, 3, EntryRange::Digits, true), "A worksheet has 1 to 40 tasks, not 0"},
        {Fixed(41, 3, 3, 3, EntryRange::Digits, true), "A worksheet has 1 to 40 tasks, not 41"},
        {Fixed(5, 0, 3, 3, EntryRange::Digits, true), "The number of rows of matrix 1 must be 1 to 9, not 0"},
        {Fixed(5, 3, 10, 3, EntryRange::Digits, true),
         "The number of columns of matrix 1 and rows of matrix 2 must be 1 to 9, not 10"},
        {Fixed(5, 3, 3, -1, EntryRange::Digits, true), "The number of columns of matrix 2 must be 1 to 9, not -1"},
    };
    for (const BadSettings& bad : cases) {
        try {
            // MakeWorksheet must throw EWorksheet, whose message names the bad field and echoes
            // its value, negatives included.
            MakeWorksheet(bad.settings, 1);
            ADD_FAILURE() << "made a sheet for " << bad.message;
        } catch (const EWorksheet& e) {
            EXPECT_EQ(e.Message(), bad.message);
        }
    }
    // Valid seeds run from 0 to kSheetSeedCount - 1, so kSheetSeedCount itself is refused even
    // with default settings.
    EXPECT_THROW(WorksheetOfSeed(WorksheetSettings{}, kSheetSeedCount), EWorksheet);
    // A mixed sheet has no fixed sizes to be out of range.
    WorksheetSettings mixed = Mixed(5, EntryRange::Digits, true);
    // rows1 of 0 would be refused on a fixed sheet, but a mixed sheet still gets its 5 tasks.
    mixed.rows1 = 0;
    EXPECT_EQ(MakeWorksheet(mixed, 1).tasks.size(), 5u);
}

struct BadCode {
    std::string code;
    const char* message;
};

TEST(WorksheetTest, BadCodesAreRefusedSayingWhy)
{
    // Checks run in order: blank after trimming, since a no-break space, a zero-width space and a
    // newline all count as blank; then length; then characters not in the alphabet; then the check
    // character; then range. "22D6VY8Q" gets the practice-window hint, but the same string with
    // its last character changed only gets the length message, so the hint is given only for an
    // 8-character string that is a valid task code. Positions count characters from 1. The
    // zero-width space is character 6 although it takes three bytes. Lower-case "u" passes while
    // "l" is named as a look-alike.
    const BadCode cases[] = {
        {"", "Type a sheet code first"},
        {" \u00a0\u200b\n", "Type a sheet code first"},
        {"222XURKMN", "A sheet code has 10 characters, this one has 9"},
        {"222XURKMN66", "A sheet code has 10 characters, this one has 11"},
        {"22D6VY8Q", "This is the code of one task, not of a sheet: open it in the practice window"},
        {"22D6VY8R", "A sheet code has 10 characters, this one has 8"},
        {"222XURKM06", "Sheet codes have no 0 and no O (character 9): check the code again"},
        {"222XuRKlN6", "Sheet codes have no 1, I or L (character 8): check the code again"},
        {"222-XURKMN6",
         "Sheet codes have no \"-\" (character 4): they use the digits 2 to 9 and the letters other "
         "than I, L and O"},
        {"222XU\u200bRKMN6",
         "The code's character 6 is a zero-width space (U+200B), not one sheet codes use: they use "
         "the digits 2 to 9 and the letters other than I, L and O"},
        {"222XU\xffRKMN6",
         "The code's character 6 is a byte that is not UTF-8 (0xFF), not one sheet codes use: they "
         "use the digits 2 to 9 and the letters other than I, L and O"},
        {"222XURKMN7", "This sheet code has a mistake: a character is mistyped or two are swapped"},
        {"222XURKNM6", "This sheet code has a mistake: a character is mistyped or two are swapped"},
        // The largest nine characters stand for more than there are sheets.
        {"ZZZZZZZZZS", "This is not the code of a worksheet"},
    };
    for (const BadCode& bad : cases) {
        try {
            OpenSheetCode(bad.code);
            ADD_FAILURE() << "accepted " << bad.code;
        } catch (const ESheetCode& e) {
            EXPECT_EQ(e.Message(), bad.message) << bad.code;
        }
    }
}

// One character typed wrong, or two neighbours swapped, never gives another
// sheet.
TEST(WorksheetTest, CheckCharacterCatchesEverySingleSlip)
{
    // Every position is replaced by every other alphabet character, and every pair of unequal
    // neighbours is swapped. Each result must be refused. Equal neighbours are skipped because
    // swapping them leaves the code as it was.
    for (const GoldenSheet& golden : kGoldenSheets) {
        const std::string code = golden.code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (const char other : kCodeAlphabet) {
                if (other == code[i]) continue;
                std::string typo = code;
                typo[i] = other;
                EXPECT_THROW(OpenSheetCode(typo), ESheetCode) << typo;
            }
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_THROW(OpenSheetCode(swapped), ESheetCode) << swapped;
            }
        }
    }
}

TEST(WorksheetTest, TitlesAreOneLineOfText)
{
    // An empty title, or one of white space only, including a no-break space, becomes the default
    // title.
    EXPECT_EQ(SheetTitle(""), "Matrix multiplication");
    EXPECT_EQ(SheetTitle(" \u00a0\t"), "Matrix multiplication");
    // Markup, braces, quotes and non-ASCII text come back unchanged, with only the outer white
    // space trimmed.
    EXPECT_EQ(SheetTitle("  Übung 3 <b> & \"x\" {1:NUMERICAL:=1} \u2212 7 "),
              "Übung 3 <b> & \"x\" {1:NUMERICAL:=1} \u2212 7");
    // Positions count characters, not bytes. In "Wé\0k" the NUL is character 3 though it is byte
    // 4, because é takes two bytes. A lone 0xC3 byte at the second position is refused as not
    // UTF-8.
    const BadCode refused[] = {
        {"Week\t3", "A title cannot hold a tab (U+0009) (character 5): type it on one line, as text"},
        {"Week\n3", "A title cannot hold a line feed (U+000A) (character 5): type it on one line, as text"},
        {std::string("Wé\0k", 4),
         "A title cannot hold a control character (U+0000) (character 3): type it on one "
         "line, as text"},
        {"W\u0085k", "A title cannot hold a control character (U+0085) (character 2): type it on one line, as text"},
        {"W\xc3k", "A title cannot hold a byte that is not UTF-8 (0xC3) (character 2): type it on one line, as text"},
        // The Unicode line breaks: a title on two lines in a PDF or a quiz.
        {"Tom\u2028Jerry", "A title cannot hold a line separator (U+2028) (character 4): type it on one line, as text"},
        {"Tom \u2029 Jerry",
         "A title cannot hold a paragraph separator (U+2029) (character 5): type it on one line, as text"},
    };
    for (const BadCode& bad : refused) {
        try {
            SheetTitle(bad.code);
            ADD_FAILURE() << "took " << bad.code;
        } catch (const EWorksheet& e) {
            EXPECT_EQ(e.Message(), bad.message);
        }
    }
}

// A title fits a few printed lines and a question's name in Moodle: the
// limit counts characters, not bytes, and not the white space around it; a
// text far beyond it is refused at once, saying how long it is.
TEST(WorksheetTest, TitlesHaveALimitThatIsSaid)
{
    // 149 x's plus ü make 150 characters but 151 bytes, so this title is still accepted, and the
    // space and no-break space around it are trimmed.
    const std::string longest = std::string(kMaxTitleLength - 1, 'x') + "\u00fc";
    EXPECT_EQ(SheetTitle("  " + longest + " \u00a0"), longest);
    struct TooLong {
        std::string title;
        std::size_t characters;
    };
    // The last case holds 2^19 + 1 + 2^19 = 1048577 characters with a tab in the middle. It is
    // refused for its length and not for the tab, so length is checked first.
    const TooLong cases[] = {
        {longest + "!", kMaxTitleLength + 1},
        {std::string(kMaxTitleLength + 1, 'x'), kMaxTitleLength + 1},
        {std::string(1 << 19, 'y') + "\t" + std::string(1 << 19, 'y'), (1 << 20) + 1},
    };
    for (const TooLong& c : cases) {
        try {
            SheetTitle(c.title);
            ADD_FAILURE() << "took a title of " << c.characters << " characters";
        } catch (const EWorksheet& e) {
            EXPECT_EQ(e.Message(), "A title has at most 150 characters, this one has " + std::to_string(c.characters));
        }
    }
    // The message text above spells out 150, so this keeps the constant and the text in step.
    static_assert(kMaxTitleLength == 150);
}

// A task of the window's list, as read or heard: the two sizes must not run
// together into one long product ("3 mal 3 mal 3 mal 3"), in any language.
TEST(WorksheetTest, TaskListKeepsTheTwoSizesApart)
{
    // Every other test reads English, whatever this one finds.
    struct EnglishAfterwards {
        // The destructor sets English back even when an ASSERT below leaves the loop early.
        ~EnglishAfterwards() { UseCoreCatalog("en", BREVANTA_LOCALE_DIR); }
    } english;
    for (const std::string_view language : {"en", "de", "es"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(UseCoreCatalog(language, BREVANTA_LOCALE_DIR));
        // The entry must hold SizeWords(2, 3) and, after it, SizeWords(3, 2).
        const std::string entry = TaskListEntry(3, 2, 3, 2, "22D6VY8Q");
        const std::string first = SizeWords(2, 3);
        const std::string second = SizeWords(3, 2);
        const std::size_t at = entry.find(first);
        ASSERT_NE(at, std::string::npos) << entry;
        const std::size_t next = entry.find(second, at + first.size());
        ASSERT_NE(next, std::string::npos) << entry;
        // What stands between the sizes is not the word that joins a size's
        // own two numbers ("mal", "por").
        std::string joiner = SizeWords(7, 8);
        // Drops the first and last characters, the single digits 7 and 8, keeping what joins them.
        // If SizeWords(7, 8) is "7 mal 8", joiner is " mal ".
        joiner = joiner.substr(1, joiner.size() - 2);
        // The text between the two sizes must be something other than that joiner, such as a word
        // or sign of its own.
        EXPECT_NE(entry.substr(at + first.size(), next - at - first.size()), joiner) << entry;
        // The task code must appear in the entry as given.
        EXPECT_NE(entry.find("22D6VY8Q"), std::string::npos) << entry;
    }
}

} // namespace
