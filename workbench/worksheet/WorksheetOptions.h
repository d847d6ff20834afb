#pragma once

#include "workbench/worksheet/Worksheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevanta {

// The worksheet options of a command line, each as typed; an option not
// given is empty.
struct WorksheetOptionTexts {
    std::optional<std::string> tasks; // "12"
    std::optional<std::string> size; // "2x3,3x2" or "mixed"
    std::optional<std::string> entries; // "0..9", "-9..9" or "-99..99"
    std::optional<std::string> title;
    std::optional<std::string> code; // a sheet code
    bool noKey = false;
    std::optional<std::string> output; // the file to write
};

// What kind of file a worksheet is written as, by the name's suffix.
enum class WorksheetFile {
    Pdf, // .pdf: the printed sheet
    MoodleXml, // .xml: the quiz for Moodle
};

// The sheet the options ask for, its title and its file.
struct WorksheetCommand {
    Worksheet sheet;
    std::string title;
    WorksheetFile file = WorksheetFile::Pdf;
    std::string output;
};

// A mistake in the options: the message names the option and what it takes.
class EWorksheetOption : public Exception {
    using Exception::Exception;
};

// Reads the options: a new sheet of the settings given (the rest as the
// worksheet window starts: 10 tasks of 3 x 3 times 3 x 3, digits, with a
// key), its seed drawn from `entropy`; or with a code, the sheet of the
// code, which carries all of its settings but the key (--no-key leaves the
// key off the same tasks). Throws EWorksheetOption for a value it cannot
// take, ESheetCode for a code it cannot read, EWorksheet for a title a file
// cannot hold.
WorksheetCommand ReadWorksheetOptions(const WorksheetOptionTexts& options, std::uint64_t entropy);

// The kind of file a name asks for, by its suffix of either case. Throws
// EWorksheetOption for any other.
WorksheetFile WorksheetFileOf(std::string_view path);

// The worksheet's options as the command line's help lists them: the
// option's name, the name of its value (empty for a switch) and what it does,
// marked for translation; where it says %1, the longest title goes there.
struct WorksheetOptionHelp {
    std::string_view name;
    std::string_view value;
    std::string_view description;
};
// TRANSLATORS: the command line's help; the option names, such as
// --output, and the values in them, such as 2x3,3x2, stay as they are.
inline constexpr WorksheetOptionHelp kWorksheetOptionHelp[] = {
    {"worksheet", "",
     N_("Writes a worksheet to the --output file without opening a window, and prints its sheet code. Needs no "
        "display.")},
    {"tasks", "N", N_("With --worksheet: the number of tasks, 1 to 40 (default 10).")},
    {"size", "RxK,KxC|mixed",
     N_("With --worksheet: the sizes of the two matrices, such as 2x3,3x2 (default 3x3,3x3), or mixed: each task "
        "its own, at most 4x4.")},
    {"entries", "0..9|-9..9|-99..99", N_("With --worksheet: the range of the entries (default 0..9).")},
    {"title", "T",
     N_("With --worksheet: the title printed on the sheet, one line of at most %1 characters (default \"Matrix "
        "multiplication\"). Without it, Qt's window title on X11.")},
    {"no-key", "", N_("With --worksheet: no answer key.")},
    {"code", "SHEETCODE",
     N_("With --worksheet: the sheet of this code again, its tasks, sizes and entries; --no-key leaves its key "
        "off.")},
    {"output", "FILE.pdf|FILE.xml",
     N_("With --worksheet: the file to write, the printed sheet (.pdf) or a Moodle quiz (.xml). An existing file "
        "is replaced.")},
};

// A worksheet option given without --worksheet.
std::string WorksheetOptionAlone(std::string_view name);

// The file at `path` is written, but its sheet code could not be printed on
// standard output, for `reason`; the code stands in the file too, and this
// says where.
std::string SheetCodeNotPrinted(std::string_view path, WorksheetFile file, std::string_view reason);

} // namespace brevanta
