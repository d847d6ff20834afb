#pragma once

#include "workbench/Exceptions.h"
#include "workbench/Listeners.h"
#include "workbench/MatrixGrid.h"
#include "workbench/Task.h"
#include "workbench/TaskCode.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brevanta {

class StepLog;
class Workbench;

// What a check says of one cell of the student's product.
enum class CellVerdict {
    Unchecked, // not checked, or changed since the check
    Right,
    Wrong, // an integer, but not the right one
    Empty, // wrong: nothing typed
    NotInteger, // wrong: not an integer (a lone "-", "1-2", a number too large)
};

// The cell's verdict in words: "right", "wrong", "wrong: empty", ... and ""
// for an unchecked cell.
std::string DescribeVerdict(CellVerdict verdict);

// A check of the student's product, cell by cell.
struct AnswerCheck {
    int rows = 0;
    int cols = 0;
    std::vector<CellVerdict> cells; // row by row

    CellVerdict At(int row, int col) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
    int Cells() const { return rows * cols; }
    int RightCells() const;
    bool AllRight() const { return RightCells() == Cells(); }
    // The first cell that is not right in the order the product's steps take
    // them (row by row, left to right), as {row, col}.
    std::optional<std::pair<int, int>> FirstWrong() const;
};

// A product in the wrong shape for its task.
class EPractice : public Exception {
    using Exception::Exception;
};

// Checks `answer` against the task's product. Each cell is read by the
// program's integer text rules. An answer grid whose visible extent is not
// the product's size throws EPractice.
AnswerCheck CheckAnswer(const Task& task, const MatrixGrid& answer);

// "4 of 6 cells right", or "All 6 cells right" when they are.
std::string VerdictText(const AnswerCheck& check);
// The cells that are not right, numbered from 1 as the grids' cells are read
// out: "Wrong: row 2, column 1 (empty); row 3, column 3." A long list ends
// with how many more there are. "" when every cell is right.
std::string WrongCellsText(const AnswerCheck& check);
// "Score: 2 of 3 tasks solved".
std::string ScoreText(int solved, int tried);

// Puts the task's factors into the main window's matrices as a user would:
// the four dimension boxes get the sizes (each runs its handler), the cells
// get the entries. Then runs "Do it!" and returns the log line at which the
// product starts result cell (row, col).
int ShowTaskSteps(Workbench& wb, const Task& task, int row, int col);

// The line "Now at row <row>, col <col>" of the log, or StepLog::kNoItem.
int FindCellStartLine(const StepLog& log, int row, int col);

// One student's practice: the current task, its grids, the last check and
// the score. The grids are matrix grids like the main window's: the factors
// cannot be edited, the student's product can.
class PracticeSession {
public:
    using Entropy = std::function<std::uint64_t()>;

    // Starts with a new 3 by 3 times 3 by 3 task of digits. `entropy` seeds
    // new tasks; the default asks the system.
    explicit PracticeSession(Entropy entropy = {});
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    const Task& CurrentTask() const { return task_; }
    // The code of the current task.
    const std::string& Code() const { return code_; }

    // A new task of these sizes and range; the student's product is emptied.
    void NewTask(int rows1, int inner, int cols2, EntryRange range);
    // The task of a code. A code that cannot be read throws ETaskCode and
    // leaves everything as it was.
    void OpenCode(std::string_view code);

    // Checks the student's product; the score counts the task as tried at
    // its first check and as solved at its first check that is all right.
    const AnswerCheck& Check();
    // The last check of the current task, null before one.
    const AnswerCheck* LastCheck() const { return check_ ? &*check_ : nullptr; }
    // The verdict on a cell of the student's product: Unchecked before a
    // check and once the cell's text has changed since.
    CellVerdict VerdictAt(int row, int col) const;

    int Solved() const { return solved_; }
    int Tried() const { return tried_; }

    MatrixGrid factor1{3, 3, false};
    MatrixGrid factor2{3, 3, false};
    MatrixGrid answer{3, 3, true};

    Listeners<> TaskChanged; // a new task is in the grids
    Listeners<> Checked; // a check has been made; verdicts and score are new
    Listeners<> VerdictsChanged; // some cell's verdict changed

private:
    void Start(const TaskSpec& spec);
    void AnswerCellChanged(int col, int row);

    Entropy entropy_;
    Task task_;
    std::string code_;
    std::optional<AnswerCheck> check_;
    std::vector<CellVerdict> verdicts_; // row by row, the task's product size
    bool tried_task_ = false;
    bool solved_task_ = false;
    int solved_ = 0;
    int tried_ = 0;
    bool filling_ = false;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
