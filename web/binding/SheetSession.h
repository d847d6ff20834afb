#pragma once

#include "web/binding/PageSession.h"
#include "workbench/worksheet/SheetPrint.h"
#include "workbench/worksheet/Worksheet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta::web {

// The sheet as the page's worksheet dialog shows it: the choices it was
// made with, its code, and its tasks as the list reads them.
struct SheetView {
    WorksheetSettings settings;
    std::string code; // "7KX2M9PQ4R"
    std::string codeLine; // "Sheet code: 7KX2M9PQ4R"
    std::vector<std::string> tasks; // "Task 3: 2 by 3 times 3 by 2, code 22D6VY8Q"
    std::vector<std::string> taskCodes; // "22D6VY8Q", to open a task elsewhere
};

// What came of a code typed into the dialog: why it opened no sheet, said
// beside its box (the sheet on show stays), or nothing; and the outcome as
// for every call.
struct SheetCodeOutcome {
    std::string refusal;
    Outcome outcome;
};

// The quiz as a file the browser saves: its bytes, the name it is offered
// under, and what a screen reader hears once it is handed over.
struct QuizDownload {
    std::string bytes;
    std::string fileName;
    Outcome outcome;
};

// The printed sheet, or why there is none (the error box's words).
struct PrintedOutcome {
    PrintedSheet sheet;
    // The name a browser offers its PDF under: "Worksheet 7KX2M9PQ4R".
    std::string documentName;
    Outcome outcome;
};

// The worksheet dialog of the page over the core, as the desktop's
// worksheet window drives it: every change of a choice gives the sheet of
// the new choices with the same seed, "New sheet" draws other tasks, a code
// brings its sheet back. Like PageSession, no call lets an exception out:
// a failure comes back as the error box tells it.
class SheetSession {
public:
    // The sheet of the default choices, its seed drawn from `entropy`.
    explicit SheetSession(std::uint64_t entropy);

    SheetView View() const;

    // The choices changed: the sheet of the new choices, same seed.
    Outcome SetChoices(const WorksheetSettings& settings);
    // "New sheet": other tasks for the same choices.
    Outcome NewSheet(std::uint64_t entropy);
    // "Open a sheet code": the sheet of `typed`, its choices with it.
    SheetCodeOutcome OpenCode(std::string_view typed);

    // Why the title box cannot hold `typed` ("" when it can): a change of
    // the box to it is refused as a whole.
    std::string TitleRefusal(std::string_view typed) const;
    // The Moodle quiz of the sheet under `title`, the desktop's bytes.
    QuizDownload Quiz(std::string_view title) const;
    // What the printed sheet holds under `title`.
    PrintedOutcome Printed(std::string_view title) const;

private:
    Worksheet sheet_;
};

} // namespace brevanta::web
