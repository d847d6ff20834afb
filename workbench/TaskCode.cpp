// Task codes: a task's sizes, range and seed in eight characters that
// survive being written on a board and typed in again.
#include "workbench/TaskCode.h"

namespace brevanta {

namespace {

constexpr int kPayloadLength = kTaskCodeLength - 1;
constexpr std::uint64_t kSizes = TaskSpec::kMaxSize;
constexpr std::uint64_t kConfigs = kEntryRangeCount * kSizes * kSizes * kSizes; // 2187

// Payloads at or beyond this stand for no task.
constexpr std::uint64_t kPayloads = std::uint64_t{kSeedCount} * kConfigs;
static_assert(kPayloads <= CodePayloads(kPayloadLength), "the seeds must fit the code");
static_assert(CodePayloads(kPayloadLength) - kPayloads < kConfigs, "no room left for more seeds");

std::string Position(std::size_t number)
{
    return "character " + std::to_string(number);
}

[[noreturn]] void RefuseCharacter(const CodeCharacters& read)
{
    const std::string where = " (" + Position(read.position) + ")";
    switch (read.fault) {
    case CodeCharacters::Fault::ZeroOrO:
        throw ETaskCode("Task codes have no 0 and no O" + where + ": check the code again");
    case CodeCharacters::Fault::OneIOrL:
        throw ETaskCode("Task codes have no 1, I or L" + where + ": check the code again");
    default:
        break;
    }
    constexpr std::string_view kWhatCodesUse = ": they use the digits 2 to 9 and the letters other than I, L and O";
    if (read.NamedShows())
        throw ETaskCode("Task codes have no " + read.named + where + std::string(kWhatCodesUse));
    throw ETaskCode("The code's " + Position(read.position) + " is " + read.named + ", not one task codes use"
                    + std::string(kWhatCodesUse));
}

} // namespace

std::int32_t LowestEntry(EntryRange range)
{
    switch (range) {
    case EntryRange::Digits: return 0;
    case EntryRange::SmallSigned: return -9;
    case EntryRange::TwoDigits: return -99;
    }
    return 0;
}

std::int32_t HighestEntry(EntryRange range)
{
    return range == EntryRange::TwoDigits ? 99 : 9;
}

std::string EncodeTaskCode(const TaskSpec& spec)
{
    std::uint64_t config = static_cast<std::uint64_t>(spec.range);
    for (const int size : {spec.rows1, spec.inner, spec.cols2}) config = config * kSizes + static_cast<std::uint64_t>(size - 1);
    return EncodeCode(std::uint64_t{spec.seed} * kConfigs + config, kPayloadLength);
}

TaskSpec DecodeTaskCode(std::string_view code)
{
    const CodeCharacters read = ReadCodeCharacters(code, kTaskCodeLength);
    if (read.fault == CodeCharacters::Fault::Empty) throw ETaskCode("Type a task code first");
    if (read.fault != CodeCharacters::Fault::None) RefuseCharacter(read);
    if (read.count != kTaskCodeLength)
        throw ETaskCode("A task code has " + std::to_string(kTaskCodeLength) + " characters, this one has "
                        + std::to_string(read.count));
    if (!CheckCharacterFits(read.values))
        throw ETaskCode("This task code has a mistake: a character is mistyped or two are swapped");
    const std::uint64_t payload = CodePayload(read.values);
    if (payload >= kPayloads) throw ETaskCode("This is not the code of a task");

    TaskSpec spec;
    spec.seed = static_cast<std::uint32_t>(payload / kConfigs);
    std::uint64_t config = payload % kConfigs;
    spec.cols2 = static_cast<int>(config % kSizes) + 1;
    config /= kSizes;
    spec.inner = static_cast<int>(config % kSizes) + 1;
    config /= kSizes;
    spec.rows1 = static_cast<int>(config % kSizes) + 1;
    spec.range = static_cast<EntryRange>(config / kSizes);
    return spec;
}

} // namespace brevanta
