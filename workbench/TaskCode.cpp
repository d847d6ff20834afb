// Task codes: a task's sizes, range and seed in eight characters that
// survive being written on a board and typed in again.
#include "workbench/TaskCode.h"
#include "workbench/Words.h"

namespace brevanta {

namespace {

// The eighth character is the check character, so the spec lives in the first seven.
constexpr int kPayloadLength = kTaskCodeLength - 1;
constexpr std::uint64_t kSizes = TaskSpec::kMaxSize;
constexpr std::uint64_t kConfigs = kEntryRangeCount * kSizes * kSizes * kSizes; // 2187

// Payloads at or beyond this stand for no task.
constexpr std::uint64_t kPayloads = std::uint64_t{kSeedCount} * kConfigs;
// Together with the next assertion this makes kSeedCount the largest seed count the seven
// characters hold: the room left over is smaller than one more seed's worth of configurations.
static_assert(kPayloads <= CodePayloads(kPayloadLength), "the seeds must fit the code");
static_assert(CodePayloads(kPayloadLength) - kPayloads < kConfigs, "no room left for more seeds");

// The two look-alike faults get a hint of their own; any other character gets one of two wordings,
// depending on whether it shows when printed, with read.named placed into the message.
[[noreturn]] void RefuseCharacter(const CodeCharacters& read)
{
    const std::size_t position = read.position;
    switch (read.fault) {
    case CodeCharacters::Fault::ZeroOrO:
        throw ETaskCode(Format(Tr("Task codes have no 0 and no O (character %1): check the code again"), position));
    case CodeCharacters::Fault::OneIOrL:
        throw ETaskCode(Format(Tr("Task codes have no 1, I or L (character %1): check the code again"), position));
    default:
        break;
    }
    if (read.NamedShows())
        throw ETaskCode(Format(Tr("Task codes have no %1 (character %2): they use the digits 2 to 9 and the letters "
                                  "other than I, L and O"),
                               read.named, position));
    throw ETaskCode(Format(Tr("The code's character %1 is %2, not one task codes use: they use the digits 2 to 9 and "
                              "the letters other than I, L and O"),
                           position, read.named));
}

} // namespace

// Every enumerator returns inside the switch; the final return is reached only by a value cast
// from outside the enum.
std::int32_t LowestEntry(EntryRange range)
{
    switch (range) {
    case EntryRange::Digits:
        return 0;
    case EntryRange::SmallSigned:
        return -9;
    case EntryRange::TwoDigits:
        return -99;
    }
    return 0;
}

std::int32_t HighestEntry(EntryRange range)
{
    return range == EntryRange::TwoDigits ? 99 : 9;
}

std::string EncodeTaskCode(const TaskSpec& spec)
{
    // A mixed-radix number with range as the highest digit, then rows1, inner and cols2, each
    // stored as size - 1 in base 9. For example Digits with sizes 3, 3, 3 gives 2 * 81 + 2 * 9 + 2
    // = 182, and the payload is seed * 2187 + 182.
    std::uint64_t config = static_cast<std::uint64_t>(spec.range);
    for (const int size : {spec.rows1, spec.inner, spec.cols2})
        config = config * kSizes + static_cast<std::uint64_t>(size - 1);
    return EncodeCode(std::uint64_t{spec.seed} * kConfigs + config, kPayloadLength);
}

TaskSpec DecodeTaskCode(std::string_view code)
{
    // The checks run in this order so that an empty entry, then a wrong character, is reported
    // before a wrong length, and the check character is tested before the payload is trusted.
    const CodeCharacters read = ReadCodeCharacters(code, kTaskCodeLength);
    if (read.fault == CodeCharacters::Fault::Empty) throw ETaskCode(Tr("Type a task code first"));
    if (read.fault != CodeCharacters::Fault::None) RefuseCharacter(read);
    if (read.count != kTaskCodeLength)
        throw ETaskCode(Format(TrN("A task code has %1 characters, this one has %2",
                                   "A task code has %1 characters, this one has %2", read.count),
                               kTaskCodeLength, read.count));
    if (!CheckCharacterFits(read.values))
        throw ETaskCode(Tr("This task code has a mistake: a character is mistyped or two are swapped"));
    const std::uint64_t payload = CodePayload(read.values);
    // The alphabet can spell payloads above the last seed; they are refused here.
    if (payload >= kPayloads) throw ETaskCode(Tr("This is not the code of a task"));

    TaskSpec spec;
    spec.seed = static_cast<std::uint32_t>(payload / kConfigs);
    std::uint64_t config = payload % kConfigs;
    // Peels off the digits in the reverse of EncodeTaskCode's order. Because payload < kPayloads,
    // config stays below 2187, so the range read last is always 0, 1 or 2.
    spec.cols2 = static_cast<int>(config % kSizes) + 1;
    config /= kSizes;
    spec.inner = static_cast<int>(config % kSizes) + 1;
    config /= kSizes;
    spec.rows1 = static_cast<int>(config % kSizes) + 1;
    spec.range = static_cast<EntryRange>(config / kSizes);
    return spec;
}

} // namespace brevanta
