// Worksheets: a list of tasks that one code of ten characters brings back on
// any machine, with the settings they were made with.
#include "workbench/worksheet/Worksheet.h"

#include "workbench/CharacterNames.h"
#include "workbench/CodeCharacters.h"

namespace brevanta {

namespace {

constexpr int kPayloadLength = kSheetCodeLength - 1;
constexpr std::uint64_t kSizes = TaskSpec::kMaxSize;
// The sizes of a sheet: 0 for mixed, else 1 + the three fixed sizes counted
// from 0 as the digits of a number in base 9.
constexpr std::uint64_t kSizeChoices = 1 + kSizes * kSizes * kSizes; // 730
constexpr std::uint64_t kConfigs = std::uint64_t{WorksheetSettings::kMaxTasks} * kSizeChoices * kEntryRangeCount
    * 2; // 175,200

// Payloads at or beyond this stand for no sheet.
constexpr std::uint64_t kPayloads = std::uint64_t{kSheetSeedCount} * kConfigs;
static_assert(kPayloads <= CodePayloads(kPayloadLength), "the seeds must fit the code");
static_assert(CodePayloads(kPayloadLength) - kPayloads < kConfigs, "no room left for more seeds");
// The sizes and the range must fit beside the seed in the generator's start.
static_assert(kSizeChoices <= (1u << 10) && kEntryRangeCount <= 4);

std::uint64_t SizesOf(const WorksheetSettings& s)
{
    if (s.mixed) return 0;
    return 1 + (static_cast<std::uint64_t>(s.rows1 - 1) * kSizes + static_cast<std::uint64_t>(s.inner - 1)) * kSizes
        + static_cast<std::uint64_t>(s.cols2 - 1);
}

std::uint64_t ConfigOf(const WorksheetSettings& s)
{
    std::uint64_t config = static_cast<std::uint64_t>(s.tasks - 1) * kSizeChoices + SizesOf(s);
    config = config * kEntryRangeCount + static_cast<std::uint64_t>(s.range);
    return config * 2 + (s.answerKey ? 1 : 0);
}

WorksheetSettings SettingsOf(std::uint64_t config)
{
    WorksheetSettings s;
    s.answerKey = config % 2 == 1;
    config /= 2;
    s.range = static_cast<EntryRange>(config % kEntryRangeCount);
    config /= kEntryRangeCount;
    std::uint64_t sizes = config % kSizeChoices;
    s.tasks = static_cast<int>(config / kSizeChoices) + 1;
    s.mixed = sizes == 0;
    if (!s.mixed) {
        --sizes;
        s.cols2 = static_cast<int>(sizes % kSizes) + 1;
        sizes /= kSizes;
        s.inner = static_cast<int>(sizes % kSizes) + 1;
        s.rows1 = static_cast<int>(sizes / kSizes) + 1;
    }
    return s;
}

[[noreturn]] void RefuseCharacter(const CodeCharacters& read)
{
    const std::size_t position = read.position;
    switch (read.fault) {
    case CodeCharacters::Fault::ZeroOrO:
        throw ESheetCode(Format(Tr("Sheet codes have no 0 and no O (character %1): check the code again"), position));
    case CodeCharacters::Fault::OneIOrL:
        throw ESheetCode(Format(Tr("Sheet codes have no 1, I or L (character %1): check the code again"), position));
    default:
        break;
    }
    if (read.NamedShows())
        throw ESheetCode(Format(Tr("Sheet codes have no %1 (character %2): they use the digits 2 to 9 and the letters "
                                   "other than I, L and O"),
                                read.named, position));
    throw ESheetCode(Format(Tr("The code's character %1 is %2, not one sheet codes use: they use the digits 2 to 9 "
                               "and the letters other than I, L and O"),
                            position, read.named));
}

bool IsTaskCode(std::string_view code)
{
    try {
        DecodeTaskCode(code);
        return true;
    } catch (const ETaskCode&) {
        return false;
    }
}

} // namespace

bool operator==(const WorksheetSettings& a, const WorksheetSettings& b)
{
    const bool sameSizes = a.mixed ? b.mixed
                                   : !b.mixed && a.rows1 == b.rows1 && a.inner == b.inner && a.cols2 == b.cols2;
    return a.tasks == b.tasks && sameSizes && a.range == b.range && a.answerKey == b.answerKey;
}

void CheckWorksheetSettings(const WorksheetSettings& s)
{
    if (s.tasks < WorksheetSettings::kMinTasks || s.tasks > WorksheetSettings::kMaxTasks)
        throw EWorksheet(Format(Tr("A worksheet has %1 to %2 tasks, not %3"), WorksheetSettings::kMinTasks,
                                WorksheetSettings::kMaxTasks, s.tasks));
    if (s.mixed) return;
    if (s.rows1 < 1 || s.rows1 > TaskSpec::kMaxSize)
        throw EWorksheet(
            Format(Tr("The number of rows of matrix 1 must be 1 to %1, not %2"), TaskSpec::kMaxSize, s.rows1));
    if (s.inner < 1 || s.inner > TaskSpec::kMaxSize)
        throw EWorksheet(Format(Tr("The number of columns of matrix 1 and rows of matrix 2 must be 1 to %1, not %2"),
                                TaskSpec::kMaxSize, s.inner));
    if (s.cols2 < 1 || s.cols2 > TaskSpec::kMaxSize)
        throw EWorksheet(
            Format(Tr("The number of columns of matrix 2 must be 1 to %1, not %2"), TaskSpec::kMaxSize, s.cols2));
}

Worksheet MakeWorksheet(const WorksheetSettings& settings, std::uint64_t entropy)
{
    CheckWorksheetSettings(settings);
    SplitMix64 numbers(entropy);
    return WorksheetOfSeed(settings, numbers.Below(kSheetSeedCount));
}

Worksheet WorksheetOfSeed(const WorksheetSettings& settings, std::uint32_t seed)
{
    CheckWorksheetSettings(settings);
    if (seed >= kSheetSeedCount)
        throw EWorksheet(Format(Tr("A sheet's seed is below %1, not %2"), kSheetSeedCount, seed));
    Worksheet sheet;
    sheet.settings = settings;
    sheet.seed = seed;
    sheet.code = EncodeSheetCode(settings, seed);
    // The generator starts from the seed, the sizes and the range, so that
    // sheets of other sizes or ranges with the same seed have tasks of their
    // own. The number of tasks and the answer key are left out: a longer
    // sheet of the same code starts with the same tasks, and the students'
    // copy without a key has the tasks of the teacher's copy with one. Each
    // task draws its sizes (on a mixed sheet) and then its own seed, which
    // its task code carries.
    SplitMix64 numbers(std::uint64_t{seed} << 12 | SizesOf(settings) << 2 | static_cast<std::uint64_t>(settings.range));
    sheet.tasks.reserve(static_cast<std::size_t>(settings.tasks));
    for (int i = 0; i < settings.tasks; ++i) {
        TaskSpec spec{settings.rows1, settings.inner, settings.cols2, settings.range, 0};
        if (settings.mixed) {
            constexpr auto kMixed = static_cast<std::uint32_t>(WorksheetSettings::kMaxMixedSize);
            spec.rows1 = 1 + static_cast<int>(numbers.Below(kMixed));
            spec.inner = 1 + static_cast<int>(numbers.Below(kMixed));
            spec.cols2 = 1 + static_cast<int>(numbers.Below(kMixed));
        }
        spec.seed = numbers.Below(kSeedCount);
        sheet.tasks.push_back({MakeTask(spec), EncodeTaskCode(spec)});
    }
    return sheet;
}

std::string EncodeSheetCode(const WorksheetSettings& settings, std::uint32_t seed)
{
    return EncodeCode(std::uint64_t{seed} * kConfigs + ConfigOf(settings), kPayloadLength);
}

Worksheet OpenSheetCode(std::string_view code)
{
    const CodeCharacters read = ReadCodeCharacters(code, kSheetCodeLength);
    if (read.fault == CodeCharacters::Fault::Empty) throw ESheetCode(Tr("Type a sheet code first"));
    if (read.fault != CodeCharacters::Fault::None) RefuseCharacter(read);
    if (read.count != kSheetCodeLength) {
        // A student's task code in the teacher's box is an easy slip to make.
        if (read.count == kTaskCodeLength && IsTaskCode(code))
            throw ESheetCode(Tr("This is the code of one task, not of a sheet: open it in the practice window"));
        throw ESheetCode(Format(TrN("A sheet code has %1 characters, this one has %2",
                                    "A sheet code has %1 characters, this one has %2", read.count),
                                kSheetCodeLength, read.count));
    }
    if (!CheckCharacterFits(read.values))
        throw ESheetCode(Tr("This sheet code has a mistake: a character is mistyped or two are swapped"));
    const std::uint64_t payload = CodePayload(read.values);
    if (payload >= kPayloads) throw ESheetCode(Tr("This is not the code of a worksheet"));
    return WorksheetOfSeed(SettingsOf(payload % kConfigs), static_cast<std::uint32_t>(payload / kConfigs));
}

std::string SheetTitle(std::string_view typed)
{
    const std::string_view title = TrimmedInvisibleSpace(typed);
    std::size_t length = 0;
    for (std::string_view rest = title; !rest.empty(); rest.remove_prefix(FirstCharacter(rest).size)) ++length;
    if (length > kMaxTitleLength)
        throw EWorksheet(Format(TrN("A title has at most %1 character, this one has %2",
                                    "A title has at most %1 characters, this one has %2", kMaxTitleLength),
                                kMaxTitleLength, length));
    std::size_t position = 0;
    for (std::string_view rest = title; !rest.empty(); rest.remove_prefix(FirstCharacter(rest).size)) {
        ++position;
        const Utf8Character ch = FirstCharacter(rest);
        // A title is one line of text. XML files cannot hold control
        // characters at all, a printed line has no place for a line break,
        // and the Unicode line and paragraph separators are line breaks too.
        const bool control = ch.code < 0x20 || (ch.code >= 0x7F && ch.code <= 0x9F);
        const bool lineBreak = ch.code == 0x2028 || ch.code == 0x2029;
        const bool noCharacter = ch.code == 0xFFFE || ch.code == 0xFFFF;
        if (!ch.valid || control || lineBreak || noCharacter)
            throw EWorksheet(Format(Tr("A title cannot hold %1 (character %2): type it on one line, as text"),
                                    CharacterInMessage(rest, ch), position));
    }
    if (title.empty()) return std::string(Tr(kDefaultSheetTitle));
    return std::string(title);
}

} // namespace brevanta
