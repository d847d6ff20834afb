#pragma once

#include "workbench/Captions.h"
#include "workbench/TaskCode.h"

#include <span>
#include <string>
#include <string_view>

namespace brevanta {

// The words of the practice window's controls, for the desktop's window and
// the page's practice panel alike, so that each is translated once and a
// screen reader user meets the same control by the same name on either.
//
// A caption may carry a mnemonic, its letter after an "&" ("&New task"), as
// the desktop shows it underlined and takes it with Alt. A control that is
// introduced by a label of its own (the boxes, the code entry, the grids)
// has that label's text as its caption; its accessible name is given where
// the label does not say it plainly ("Open a task code" for "Open a &code:"),
// and otherwise is the caption without its "&".
//
// Controls, in the window's tab order: PracticeWindow (the title), taskBox
// (the group of the task's settings), taskRows1, taskInner, taskCols2,
// taskRange, newTask, codeEntry, openCode, factor1, times, factor2, equals,
// answer, check, showSteps, worksheet; and close, the page's button that
// hides its practice panel.
std::span<const ControlWords> PracticeWindowWords();

// What the empty code entry shows: "8 characters".
inline constexpr std::string_view kCodeEntryHint = N_("8 characters");

// The main window's menu entry that opens the practice window.
inline constexpr std::string_view kPracticeEntry = N_("Practice…");

// The range of a task's entries as the practice window offers it: "0 to 9",
// "-9 to 9", "-99 to 99".
std::string EntryRangeText(EntryRange range);

} // namespace brevanta
