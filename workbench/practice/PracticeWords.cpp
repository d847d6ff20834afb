// The words of the practice window's controls.
#include "workbench/practice/PracticeWords.h"

namespace brevanta {

namespace {

// The "x" and "=" between the grids are signs, the same in every language,
// and so are not marked.
constexpr ControlWords kPracticeWindow[] = {
    {"PracticeWindow", N_("Practice"), "", ""},
    {"taskBox", N_("Task"), "", ""},
    {"taskRows1", N_("&Rows of matrix 1:"), N_("Rows of matrix 1"), ""},
    {"taskInner", N_("Col&umns of matrix 1 = rows of matrix 2:"), N_("Columns of matrix 1, rows of matrix 2"), ""},
    {"taskCols2", N_("Co&lumns of matrix 2:"), N_("Columns of matrix 2"), ""},
    {"taskRange", N_("&Entries:"), N_("Entries"), ""},
    {"newTask", N_("&New task"), "", ""},
    {"codeEntry", N_("Open a &code:"), N_("Open a task code"), ""},
    {"openCode", N_("&Open"), "", ""},
    {"factor1", N_("Matrix &1"), "", N_("First factor of the task")},
    {"times", "x", "", ""},
    {"factor2", N_("Matrix &2"), "", N_("Second factor of the task")},
    {"equals", "=", "", ""},
    {"answer", N_("&Your product"), "", N_("Type matrix 1 times matrix 2 here")},
    {"check", N_("C&heck"), "", ""},
    {"showSteps", N_("Show the &steps"), "",
     N_("Multiplies the task in the main window and selects the first wrong cell's steps")},
    {"worksheet", N_("&Worksheet…"), "", N_("Makes a sheet of tasks for the whole class")},
    // The page's practice panel has a button of its own where the desktop's
    // window has the window manager's close button in its title bar.
    {"close", N_("Close"), "", N_("Closes this window")},
};

// In the order of EntryRange.
constexpr std::string_view kRangeTexts[kEntryRangeCount] = {N_("0 to 9"), N_("-9 to 9"), N_("-99 to 99")};

} // namespace

std::span<const ControlWords> PracticeWindowWords()
{
    return kPracticeWindow;
}

std::string EntryRangeText(EntryRange range)
{
    return std::string(Tr(kRangeTexts[static_cast<int>(range)]));
}

} // namespace brevanta
