#pragma once

#include "workbench/Exceptions.h"
#include "workbench/Task.h"
#include "workbench/TaskCode.h"
#include "workbench/Words.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// What a teacher chooses for a worksheet. The title is not among them: it is
// free text, printed on the sheet but not carried by the sheet code.
struct WorksheetSettings {
    static constexpr int kMinTasks = 1;
    static constexpr int kMaxTasks = 40;
    static constexpr int kDefaultTasks = 10;
    // In a mixed sheet each task draws each of its three sizes from 1 to this.
    static constexpr int kMaxMixedSize = 4;

    int tasks = kDefaultTasks;
    // Mixed: each task has sizes of its own. Otherwise every task has
    // rows1 x inner times inner x cols2 (each 1 to TaskSpec::kMaxSize);
    // the three are not used for a mixed sheet.
    bool mixed = false;
    int rows1 = 3;
    int inner = 3;
    int cols2 = 3;
    EntryRange range = EntryRange::Digits;
    bool answerKey = true;

    // Equal when they make the same sheets: the sizes of mixed settings do
    // not count.
    friend bool operator==(const WorksheetSettings& a, const WorksheetSettings& b);
};

// Settings a sheet cannot be made of (a number of tasks or a size out of
// range); the message says which and what is allowed.
class EWorksheet : public Exception {
    using Exception::Exception;
};

// A sheet code that cannot be read; the message says why, for the teacher.
class ESheetCode : public Exception {
    using Exception::Exception;
};

// One task of a sheet and its own task code, which opens just that task in
// the practice window.
struct SheetTask {
    Task task;
    std::string code;
};

// A worksheet: its settings, its code and its tasks in the order printed.
// The code reproduces all of it on any machine.
struct Worksheet {
    WorksheetSettings settings;
    std::uint32_t seed = 0; // below kSheetSeedCount
    std::string code;
    std::vector<SheetTask> tasks;
};

// Sheet codes have kSheetCodeLength characters of the task codes' alphabet
// (kCodeAlphabet), the last a check character as in a task code. They are
// longer than task codes, so that neither is taken for the other.
inline constexpr int kSheetCodeLength = 10;
// Seeds run from 0 to kSheetSeedCount - 1: as many as nine characters hold
// beside the settings.
inline constexpr std::uint32_t kSheetSeedCount = 150'911'085;

// Throws EWorksheet when the settings are out of range.
void CheckWorksheetSettings(const WorksheetSettings& settings);

// The sheet of these settings whose seed is drawn from `entropy`. Throws
// EWorksheet for settings out of range.
Worksheet MakeWorksheet(const WorksheetSettings& settings, std::uint64_t entropy);

// The sheet of these settings and this seed: the same on every machine, for
// ever. Throws EWorksheet for settings out of range or a seed from
// kSheetSeedCount on, which no code can carry.
Worksheet WorksheetOfSeed(const WorksheetSettings& settings, std::uint32_t seed);

// The code of these settings and seed (below kSheetSeedCount); upper case.
std::string EncodeSheetCode(const WorksheetSettings& settings, std::uint32_t seed);

// The sheet a code stands for, letters of either case; white space around
// it, the no-break and zero-width kinds included, is no part of it. Throws
// ESheetCode for anything else, saying what is wrong with it and naming by
// name a character that does not show.
Worksheet OpenSheetCode(std::string_view code);

// The title printed on a sheet when the teacher gives none.
inline constexpr std::string_view kDefaultSheetTitle = N_("Matrix multiplication");

// The longest title, in characters: a few lines of the printed page, and
// room beside it in a question's name in Moodle, which takes 255.
inline constexpr std::size_t kMaxTitleLength = 150;

// The title a sheet gets for what the teacher typed: the typed text without
// the white space around it, or the default title when that leaves nothing.
// Throws EWorksheet for a title longer than kMaxTitleLength, saying so, or
// for one holding a control character, a line or paragraph separator or a
// byte that is not UTF-8 (a file or a printed line cannot hold them),
// naming it. The title box of the worksheet window and --title of the
// command line both hold to this.
std::string SheetTitle(std::string_view typed);

} // namespace brevanta
