#pragma once

#include "workbench/Captions.h"
#include "workbench/TaskCode.h"

#include <span>
#include <string>
#include <string_view>

namespace brevanta {

// The words of the worksheet window's controls, for the desktop's window
// and the page's dialog alike, by the control's name ("newSheet"); a
// control's label is named after it ("sheetTasksLabel"). Captions keep the
// desktop's "&" before the character Alt takes the focus to
// (SplitMnemonic takes it apart). The window's title is "WorksheetWindow",
// the entry that opens it in the main window's menu "worksheetEntry".
//
// The words are marked with the window as their place (NC_), as some of
// them read differently in the practice window in some language.
std::span<const ControlWords> WorksheetWindowWords();

// A control's words in the language of the run, the limits its caption
// names filled in ("&Mixed sizes, each task up to 4 × 4"). Throws
// std::out_of_range for a name the window does not have.
ShownWords WorksheetWordsOf(std::string_view control);

// The choices of the entries' range, in the order of EntryRange: "0 to 9".
std::string SheetRangeWords(EntryRange range);

// The name a file of the sheet is offered under: "Worksheet 7KX2M9PQ4R.pdf"
// for the suffix "pdf"; without a suffix, the name a browser makes the
// file's of ("Worksheet 7KX2M9PQ4R").
std::string SheetFileName(std::string_view code, std::string_view suffix);

// The file dialogs of the desktop's window: their titles and the kinds of
// file they offer.
inline constexpr std::string_view kExportPdfTitle = NC_("WorksheetWindow", "Export PDF");
inline constexpr std::string_view kPdfFiles = NC_("WorksheetWindow", "PDF files (*.pdf)");
inline constexpr std::string_view kExportQuizTitle = NC_("WorksheetWindow", "Export Moodle quiz");
inline constexpr std::string_view kQuizFiles = NC_("WorksheetWindow", "Moodle XML files (*.xml)");

} // namespace brevanta
