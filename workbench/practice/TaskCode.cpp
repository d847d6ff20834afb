// Task codes: a task's sizes, range and seed in eight characters that
// survive being written on a board and typed in again.
#include "workbench/practice/TaskCode.h"
#include "workbench/Words.h"

#include "workbench/CharacterNames.h"

#include <array>
#include <cstddef>
#include <optional>

namespace brevanta {

namespace {

constexpr std::uint64_t kBase = kTaskCodeAlphabet.size(); // 31, a prime
constexpr int kPayloadLength = kTaskCodeLength - 1;
constexpr std::uint64_t kSizes = TaskSpec::kMaxSize;
constexpr std::uint64_t kConfigs = kEntryRangeCount * kSizes * kSizes * kSizes; // 2187

constexpr std::uint64_t Power(std::uint64_t base, int exponent)
{
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}
// Payloads at or beyond this stand for no task.
constexpr std::uint64_t kPayloads = std::uint64_t{kSeedCount} * kConfigs;
static_assert(kPayloads <= Power(kBase, kPayloadLength), "the seeds must fit the code");
static_assert(Power(kBase, kPayloadLength) - kPayloads < kConfigs, "no room left for more seeds");

// The check character's weight is 1 and payload character i weighs
// kPayloadLength + 1 - i: all different and none a multiple of 31. So a sum
// of weight times value that is 0 modulo 31 changes when one value changes
// (by less than 31) or when two different values swap places.
constexpr std::uint64_t Weight(int position)
{
    return position == kPayloadLength ? 1 : static_cast<std::uint64_t>(kPayloadLength + 1 - position);
}

std::optional<std::uint64_t> ValueOf(char32_t ch)
{
    if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
    if (ch > 0x7F) return std::nullopt;
    const std::size_t at = kTaskCodeAlphabet.find(static_cast<char>(ch));
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

// `rest` starts with the refused character `ch`, the code's character
// number index + 1.
[[noreturn]] void RefuseCharacter(std::string_view rest, const Utf8Character& ch, std::size_t index)
{
    const std::size_t position = index + 1;
    switch (ch.valid ? ch.code : 0) {
    case '0': case 'O': case 'o':
        throw ETaskCode(Format(Tr("Task codes have no 0 and no O (character %1): check the code again"), position));
    case '1': case 'I': case 'i': case 'L': case 'l':
        throw ETaskCode(Format(Tr("Task codes have no 1, I or L (character %1): check the code again"), position));
    default:
        break;
    }
    const std::string named = CharacterInMessage(rest, ch);
    // A character that shows is shown; one that does not is named, or the
    // student would look for a mistake in a code that looks right.
    if (ch.valid && InvisibleName(ch.code).empty())
        throw ETaskCode(Format(Tr("Task codes have no %1 (character %2): they use the digits 2 to 9 and the letters "
                                  "other than I, L and O"),
                               named, position));
    throw ETaskCode(Format(Tr("The code's character %1 is %2, not one task codes use: they use the digits 2 to 9 and "
                              "the letters other than I, L and O"),
                           position, named));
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
    std::uint64_t payload = std::uint64_t{spec.seed} * kConfigs + config;

    std::string code(kTaskCodeLength, ' ');
    std::uint64_t sum = 0;
    for (int i = kPayloadLength - 1; i >= 0; --i) {
        const std::uint64_t value = payload % kBase;
        payload /= kBase;
        code[static_cast<std::size_t>(i)] = kTaskCodeAlphabet[value];
        sum += Weight(i) * value;
    }
    code[kPayloadLength] = kTaskCodeAlphabet[(kBase - sum % kBase) % kBase];
    return code;
}

TaskSpec DecodeTaskCode(std::string_view code)
{
    // Copied from a board, a mail or a chat, a code brings white space along
    // that nobody can see.
    code = TrimmedInvisibleSpace(code);
    if (code.empty()) throw ETaskCode(Tr("Type a task code first"));
    std::array<std::uint64_t, kTaskCodeLength> values{};
    // Counted in characters, as the student sees the code.
    std::size_t count = 0;
    for (std::string_view rest = code; !rest.empty(); ++count) {
        const Utf8Character ch = FirstCharacter(rest);
        const auto value = ch.valid ? ValueOf(ch.code) : std::nullopt;
        if (!value) RefuseCharacter(rest, ch, count);
        if (count < values.size()) values[count] = *value;
        rest.remove_prefix(ch.size);
    }
    if (count != kTaskCodeLength)
        throw ETaskCode(Format(TrN("A task code has %1 characters, this one has %2",
                                   "A task code has %1 characters, this one has %2", count),
                               kTaskCodeLength, count));

    std::uint64_t sum = 0;
    std::uint64_t payload = 0;
    for (int i = 0; i < kTaskCodeLength; ++i) {
        const std::uint64_t value = values[static_cast<std::size_t>(i)];
        sum += Weight(i) * value;
        if (i < kPayloadLength) payload = payload * kBase + value;
    }
    if (sum % kBase != 0)
        throw ETaskCode(Tr("This task code has a mistake: a character is mistyped or two are swapped"));
    if (payload >= kPayloads) throw ETaskCode(Tr("This is not the code of a task"));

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
