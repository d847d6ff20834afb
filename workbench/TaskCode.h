#pragma once

#include "workbench/CodeCharacters.h"
#include "workbench/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brevanta {

// How large the entries of a practice task may be.
enum class EntryRange {
    Digits, // 0 to 9
    SmallSigned, // -9 to 9
    TwoDigits, // -99 to 99
};
inline constexpr int kEntryRangeCount = 3;
std::int32_t LowestEntry(EntryRange range);
std::int32_t HighestEntry(EntryRange range);

// Everything that makes a practice task: the three sizes (rows of matrix 1,
// its columns, which are the rows of matrix 2, and the columns of matrix 2,
// each 1 to kMaxSize), the range of the entries and the seed their values
// grow from. The same spec gives the same task everywhere.
struct TaskSpec {
    static constexpr int kMaxSize = 9;
    int rows1 = 3;
    int inner = 3;
    int cols2 = 3;
    EntryRange range = EntryRange::Digits;
    std::uint32_t seed = 0;
    friend bool operator==(const TaskSpec&, const TaskSpec&) = default;
};

// A task code that cannot be read; the message says why, for the student.
class ETaskCode : public Exception {
    using Exception::Exception;
};

// The code a teacher writes on the board: kTaskCodeLength characters of
// kTaskCodeAlphabet, which leaves out the characters that are easily taken
// for others (0 and O, 1, I and L). Seven characters carry the task spec, the
// last is a check character that catches any one mistyped character and any
// two characters swapped.
inline constexpr std::string_view kTaskCodeAlphabet = kCodeAlphabet;
inline constexpr int kTaskCodeLength = 8;
// Seeds run from 0 to kSeedCount - 1: as many as seven characters hold
// beside the sizes and the range.
inline constexpr std::uint32_t kSeedCount = 12'580'070;

// The code of a spec whose sizes are 1 to 9 and whose seed is below
// kSeedCount; upper case.
std::string EncodeTaskCode(const TaskSpec& spec);

// The task spec a code stands for, letters of either case; white space
// around it, the no-break and zero-width kinds included, is no part of it.
// Throws ETaskCode for anything else, saying what is wrong with it and
// naming by name a character that does not show.
TaskSpec DecodeTaskCode(std::string_view code);

} // namespace brevanta
