// The worksheet's options on the command line, for a teacher who makes
// sheets for several classes from a script.
#include "workbench/worksheet/WorksheetOptions.h"

#include "workbench/CharacterNames.h"

#include <array>
#include <charconv>

namespace brevanta {

namespace {

// A value as a message quotes it: what does not show is made visible.
std::string Quoted(std::string_view value)
{
    // Makes hidden characters visible, so a stray zero-width or no-break space in a typed value
    // shows in the error message.
    return WithHiddenCharactersShown(value);
}

// A whole number of at most two digits, else nothing.
std::optional<int> SmallNumber(std::string_view text)
{
    int value = 0;
    // More than two characters is refused before parsing, so "100" and "007" fail here, and two
    // digits cannot overflow an int; from_chars takes a leading minus, so "-5" gets through as -5
    // for ReadTasks' range check to refuse.
    if (text.empty() || text.size() > 2) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "4a" parses 4 but leaves end short and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int ReadTasks(std::string_view typed)
{
    const std::string_view text = TrimmedInvisibleSpace(typed);
    const auto tasks = SmallNumber(text);
    // The message quotes the untrimmed input, so space that the trimming removed still shows to
    // the user.
    if (!tasks || *tasks < WorksheetSettings::kMinTasks || *tasks > WorksheetSettings::kMaxTasks)
        throw EWorksheetOption(Format(Tr("--tasks takes a number of tasks from %1 to %2, not \"%3\""),
                                      WorksheetSettings::kMinTasks, WorksheetSettings::kMaxTasks, Quoted(typed)));
    return *tasks;
}

// "3x2": rows and columns, each a digit from 1 to 9; "x" or "X".
std::optional<std::array<int, 2>> ReadMatrixSize(std::string_view text)
{
    // Exactly three characters, so "10x2" is refused; with digits 1 to 9 only, a zero size is
    // refused too.
    if (text.size() != 3 || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
    const auto digit = [](char ch) { return ch >= '1' && ch <= '9' ? std::optional<int>(ch - '0') : std::nullopt; };
    const auto rows = digit(text[0]);
    const auto cols = digit(text[2]);
    if (!rows || !cols) return std::nullopt;
    return std::array<int, 2>{*rows, *cols};
}

void ReadSizes(std::string_view typed, WorksheetSettings& settings)
{
    const std::string_view text = TrimmedInvisibleSpace(typed);
    // Only the exact lowercase word; rows1, inner and cols2 are left as they were, since a mixed
    // sheet ignores them.
    if (text == "mixed") {
        settings.mixed = true;
        return;
    }
    // With no comma, substr(0, npos) takes the whole text and second stays empty; a second comma,
    // as in "2x3,3x2,1x1", leaves "3x2,1x1" after the first one, which is not three characters and
    // fails.
    const std::size_t comma = text.find(',');
    const auto first = ReadMatrixSize(TrimmedInvisibleSpace(text.substr(0, comma)));
    const auto second = comma == std::string_view::npos ? std::nullopt
                                                        : ReadMatrixSize(TrimmedInvisibleSpace(text.substr(comma + 1)));
    if (!first || !second)
        // TRANSLATORS: "mixed" is the value as typed on the command line:
        // keep it in English.
        throw EWorksheetOption(Format(Tr("--size takes the sizes of the two matrices, such as 2x3,3x2 (each 1 to "
                                         "%1), or \"mixed\", not \"%2\""),
                                      TaskSpec::kMaxSize, Quoted(typed)));
    // Matrix 1's columns must equal matrix 2's rows: "2x3,4x2" is refused with 3 and 4.
    if ((*first)[1] != (*second)[0])
        throw EWorksheetOption(
            Format(Tr("--size \"%1\" cannot be multiplied: matrix 1 has %2 columns, matrix 2 has %3 rows"),
                   Quoted(typed), (*first)[1], (*second)[0]));
    // Cleared in case the settings came in mixed, so the fixed sizes take effect.
    settings.mixed = false;
    settings.rows1 = (*first)[0];
    settings.inner = (*first)[1];
    settings.cols2 = (*second)[1];
}

EntryRange ReadEntries(std::string_view typed)
{
    const std::string_view text = TrimmedInvisibleSpace(typed);
    // Exact strings only: "0-9" or "0 .. 9" are refused.
    if (text == "0..9") return EntryRange::Digits;
    if (text == "-9..9") return EntryRange::SmallSigned;
    if (text == "-99..99") return EntryRange::TwoDigits;
    throw EWorksheetOption(Format(Tr("--entries takes 0..9, -9..9 or -99..99, not \"%1\""), Quoted(typed)));
}

} // namespace

WorksheetFile WorksheetFileOf(std::string_view path)
{
    const auto endsWith = [&](std::string_view suffix) {
        // A name that is only the suffix, such as ".pdf", does not count; the path's letters are
        // lowered one ASCII byte at a time against the lowercase suffix.
        if (path.size() <= suffix.size()) return false;
        const std::string_view end = path.substr(path.size() - suffix.size());
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            char ch = end[i];
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            if (ch != suffix[i]) return false;
        }
        return true;
    };
    if (endsWith(".pdf")) return WorksheetFile::Pdf;
    if (endsWith(".xml")) return WorksheetFile::MoodleXml;
    throw EWorksheetOption(Format(
        Tr("--output takes a file whose name ends in .pdf (the printed sheet) or .xml (a Moodle quiz), not \"%1\""),
        Quoted(path)));
}

WorksheetCommand ReadWorksheetOptions(const WorksheetOptionTexts& options, std::uint64_t entropy)
{
    WorksheetCommand command;
    // An empty --output is refused like a missing one.
    if (!options.output || options.output->empty())
        throw EWorksheetOption(Tr("--worksheet needs --output and the file to write, such as --output sheet.pdf"));
    command.output = *options.output;
    command.file = WorksheetFileOf(command.output);
    // The title is checked before the code branch, so a bad title fails even with --code; with no
    // title, SheetTitle("") gives the default.
    command.title = SheetTitle(options.title.value_or(""));

    if (options.code) {
        // A code carries its settings: another value beside it would make a
        // sheet that is not the code's.
        for (const auto& [given, name] :
             {std::pair{options.tasks.has_value(), "--tasks"}, std::pair{options.size.has_value(), "--size"},
              std::pair{options.entries.has_value(), "--entries"}})
            if (given)
                throw EWorksheetOption(
                    Format(Tr("--code brings the sheet's own tasks, sizes and entries: leave out %1"), name));
        command.sheet = OpenSheetCode(*options.code);
        // The same seed with the key off gives the same tasks, because the generator's start
        // leaves out the answer key; the sheet's code changes, since the key is part of the
        // settings the code carries.
        if (options.noKey && command.sheet.settings.answerKey) {
            WorksheetSettings settings = command.sheet.settings;
            settings.answerKey = false;
            command.sheet = WorksheetOfSeed(settings, command.sheet.seed);
        }
        return command;
    }

    WorksheetSettings settings;
    // Options not given keep WorksheetSettings' defaults; they are read in this order and the
    // first bad one throws.
    if (options.tasks) settings.tasks = ReadTasks(*options.tasks);
    if (options.size) ReadSizes(*options.size, settings);
    if (options.entries) settings.range = ReadEntries(*options.entries);
    settings.answerKey = !options.noKey;
    // MakeWorksheet checks the settings again and draws the seed from entropy.
    command.sheet = MakeWorksheet(settings, entropy);
    return command;
}

std::string WorksheetOptionAlone(std::string_view name)
{
    return Format(Tr("--%1 belongs to --worksheet: give both, or neither"), name);
}

std::string SheetCodeNotPrinted(std::string_view path, WorksheetFile file, std::string_view reason)
{
    // The note names where the code can still be found: on each page of a PDF, or in the quiz's
    // category name for XML.
    if (file == WorksheetFile::Pdf)
        return Format(Tr("%1 is written, but its sheet code could not be printed on standard output: %2. The code "
                         "is printed on every page of the sheet."),
                      path, reason);
    return Format(Tr("%1 is written, but its sheet code could not be printed on standard output: %2. The code is "
                     "in the name of the quiz's category."),
                  path, reason);
}

} // namespace brevanta
