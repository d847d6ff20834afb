// The words of the worksheet window's controls.
#include "workbench/worksheet/SheetCaptions.h"

#include "workbench/worksheet/Worksheet.h"

#include <stdexcept>

namespace brevanta {

namespace {

// In the order the window lays the controls out, each label before its
// control. A box's text, where it has one, is what it shows while empty.
constexpr ControlWords kWorksheetWindow[] = {
    {"WorksheetWindow", NC_("WorksheetWindow", "Worksheet"), "", ""},
    {"worksheetEntry", NC_("WorksheetWindow", "Worksheet\u2026"), "", ""},
    {"sheetGroup", NC_("WorksheetWindow", "Sheet"), "", ""},
    {"sheetTasksLabel", NC_("WorksheetWindow", "Number of &tasks:"), "", ""},
    {"sheetTasks", "", NC_("WorksheetWindow", "Number of tasks"), ""},
    // TRANSLATORS: %1 is the largest size of a matrix of a mixed sheet, 4.
    {"sheetMixed", NC_("WorksheetWindow", "&Mixed sizes, each task up to %1 \u00D7 %1"), "", ""},
    {"sheetFixed", NC_("WorksheetWindow", "The &same sizes for every task:"), "", ""},
    {"sheetRows1Label", NC_("WorksheetWindow", "Rows of matrix 1:"), "", ""},
    {"sheetRows1", "", NC_("WorksheetWindow", "Rows of matrix 1"), ""},
    {"sheetInnerLabel", NC_("WorksheetWindow", "Columns of matrix 1 = rows of matrix 2:"), "", ""},
    {"sheetInner", "", NC_("WorksheetWindow", "Columns of matrix 1, rows of matrix 2"), ""},
    {"sheetCols2Label", NC_("WorksheetWindow", "Columns of matrix 2:"), "", ""},
    {"sheetCols2", "", NC_("WorksheetWindow", "Columns of matrix 2"), ""},
    {"sheetRangeLabel", NC_("WorksheetWindow", "&Entries:"), "", ""},
    {"sheetRange", "", NC_("WorksheetWindow", "Entries"), ""},
    {"sheetTitleLabel", NC_("WorksheetWindow", "T&itle:"), "", ""},
    {"sheetTitle", kDefaultSheetTitle, NC_("WorksheetWindow", "Title"), ""},
    {"sheetKey", NC_("WorksheetWindow", "Add an &answer key"), "", ""},
    {"newSheet", NC_("WorksheetWindow", "&New sheet"), "", ""},
    {"sheetCodeEntryLabel", NC_("WorksheetWindow", "Open a sheet &code:"), "", ""},
    // TRANSLATORS: %1 is the length of every sheet code, always 10.
    {"sheetCodeEntry", NC_("WorksheetWindow", "%1 characters"), NC_("WorksheetWindow", "Open a sheet code"), ""},
    {"openSheetCode", NC_("WorksheetWindow", "&Open"), "", ""},
    {"taskListLabel", NC_("WorksheetWindow", "Tas&ks:"), "", ""},
    {"taskList", "", NC_("WorksheetWindow", "Tasks"),
     NC_("WorksheetWindow", "Enter opens the task in the practice window")},
    {"openTask", NC_("WorksheetWindow", "Open in p&ractice"), "", ""},
    {"printSheet", NC_("WorksheetWindow", "&Print\u2026"), "", ""},
    {"exportPdf", NC_("WorksheetWindow", "Export P&DF\u2026"), "", ""},
    {"exportQuiz", NC_("WorksheetWindow", "Export Moodle &quiz\u2026"), "", ""},
    // The page's: a browser saves what a page gives it as a download.
    {"downloadQuiz", NC_("WorksheetWindow", "Download Moodle &quiz"), "", ""},
};

constexpr std::string_view kRanges[kEntryRangeCount] = {
    NC_("WorksheetWindow", "0 to 9"),
    NC_("WorksheetWindow", "-9 to 9"),
    NC_("WorksheetWindow", "-99 to 99"),
};

std::string Shown(std::string_view marked)
{
    return marked.empty() ? std::string() : std::string(Tr(marked));
}

} // namespace

std::span<const ControlWords> WorksheetWindowWords()
{
    return kWorksheetWindow;
}

ShownWords WorksheetWordsOf(std::string_view control)
{
    for (const ControlWords& words : kWorksheetWindow) {
        if (words.control != control) continue;
        ShownWords shown{Shown(words.caption), Shown(words.name), Shown(words.description)};
        if (control == "sheetMixed") shown.caption = Format(shown.caption, WorksheetSettings::kMaxMixedSize);
        if (control == "sheetCodeEntry") shown.caption = Format(shown.caption, kSheetCodeLength);
        return shown;
    }
    throw std::out_of_range("the worksheet window has no control named " + std::string(control));
}

std::string SheetRangeWords(EntryRange range)
{
    return std::string(Tr(kRanges[static_cast<std::size_t>(range)]));
}

std::string SheetFileName(std::string_view code, std::string_view suffix)
{
    // TRANSLATORS: the name a file of the sheet is offered under; %1 is the
    // sheet code.
    std::string name = Format(Tr(NC_("WorksheetWindow", "Worksheet %1")), code);
    if (!suffix.empty()) name += "." + std::string(suffix);
    return name;
}

} // namespace brevanta
