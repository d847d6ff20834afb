#pragma once

#include "web/binding/PageSession.h"
#include "workbench/practice/Practice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta::web {

// The practice window as the page shows it, beside its three grids.
struct PracticeView {
    // Grows whenever another task is in the grids: the page sets its boxes
    // to the task's sizes and range only then, and leaves the student's
    // choice for the next task alone otherwise.
    std::uint32_t task = 0;
    int rows1 = 0;
    int inner = 0;
    int cols2 = 0;
    int range = 0; // the index of the task's range among EntryRangeText's
    std::string code; // "22D6VY8Q"
    std::string codeLine; // "Task code: 22D6VY8Q"
    // Why the code typed last opens no task, "" when it opened one.
    std::string codeMessage;
    // What the last check of this task found, "" before one.
    std::string verdict; // "3 of 4 cells right"
    std::string wrongCells; // "Wrong: row 2, column 1."
    std::string score; // "Score: 0 of 1 task solved"
    // "Show the steps" has a wrong cell to show.
    bool showStepsEnabled = false;
};

// One of the practice window's grids, and for the student's product what
// the last check said of each cell, until the cell is changed.
struct PracticeGridView {
    GridView grid;
    // "right", "wrong" or "" for a cell not checked: how it is drawn.
    std::vector<std::vector<std::string>> marks; // [row][col]
    // The verdict in words, as a screen reader hears it with the cell:
    // "right", "wrong: empty", ...; "" for a cell not checked.
    std::vector<std::vector<std::string>> notes; // [row][col]
};

// The practice window of the page over the core's PracticeSession: a task,
// the student's product, checks, the score, and "Show the steps" into the
// main window's workbench, which `page` holds. Every call runs through the
// page session, so that a failure comes back as the error box shows it and
// whatever the workbench says meanwhile is said too.
class PracticeSession {
public:
    // The grids, by the names the page gives them.
    static constexpr std::string_view kFactor1 = "factor1";
    static constexpr std::string_view kFactor2 = "factor2";
    static constexpr std::string_view kAnswer = "answer";

    // Starts with a new 3 by 3 times 3 by 3 task of digits. `entropy` seeds
    // new tasks; the default asks the system.
    explicit PracticeSession(PageSession& page, brevanta::PracticeSession::Entropy entropy = {});
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    // "New task" with the sizes and the range chosen (the range's index
    // among EntryRangeText's).
    Outcome NewTask(int rows1, int inner, int cols2, int range);
    // "Open a code": the task of `code`, or, for a code that opens none, the
    // reason beside the entry and said, the task on show left as it was.
    Outcome OpenCode(std::string_view code);
    // "Check" (Ctrl+Enter): the verdict, the wrong cells and the score said.
    Outcome Check();
    // "Show the steps": the task into the main window as the user's own
    // step, "Do it!", and the log line that starts the first wrong cell
    // selected. Nothing without a wrong cell to show.
    Outcome ShowSteps();

    // The student changed the text of a visible cell of their product.
    Outcome SetCellText(int col, int row, std::string_view text);
    // The student moved a grid's current cell; clamped into its extent.
    Outcome SetCurrentCell(std::string_view grid, int col, int row);
    // A key pressed in a grid, as PageSession::KeyPress takes it: the
    // product takes what the main window's matrices take, the factors
    // nothing.
    KeyVerdict KeyPress(std::string_view grid, std::string_view key, bool ctrl, bool meta);

    PracticeView View() const;
    PracticeGridView Grid(std::string_view name) const;

    brevanta::PracticeSession& Practice() { return practice_; }

private:
    Outcome Run(const std::function<void()>& handler);
    MatrixGrid& GridNamed(std::string_view name);
    const MatrixGrid& GridNamed(std::string_view name) const;

    PageSession& page_;
    brevanta::PracticeSession practice_;
    std::string codeMessage_;
    std::uint32_t task_ = 0;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta::web
