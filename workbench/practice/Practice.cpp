// Practice tasks: made from a code, checked cell by cell, scored, and shown
// step by step in the main window.
#include "workbench/practice/Practice.h"
#include "workbench/Words.h"

#include "workbench/IntegerText.h"
#include "workbench/UserStep.h"
#include "workbench/Workbench.h"

#include <random>

namespace brevanta {

std::string DescribeVerdict(CellVerdict verdict)
{
    switch (verdict) {
    case CellVerdict::Unchecked:
        return "";
    case CellVerdict::Right:
        return Tr("right");
    case CellVerdict::Wrong:
        return Tr("wrong");
    case CellVerdict::Empty:
        return Tr("wrong: empty");
    case CellVerdict::NotInteger:
        return Tr("wrong: not an integer");
    }
    return "";
}

int AnswerCheck::RightCells() const
{
    int right = 0;
    for (const CellVerdict verdict : cells) right += verdict == CellVerdict::Right;
    return right;
}

std::optional<std::pair<int, int>> AnswerCheck::FirstWrong() const
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (At(r, c) != CellVerdict::Right) return std::pair{r, c};
    return std::nullopt;
}

AnswerCheck CheckAnswer(const Task& task, const MatrixGrid& answer)
{
    const int rows = task.spec.rows1;
    const int cols = task.spec.cols2;
    if (answer.RowCount() != rows || answer.ColCount() != cols)
        throw EPractice(Format(Tr("The answer has %1 rows and %2 columns, the product %3 rows and %4 columns"),
                               answer.RowCount(), answer.ColCount(), rows, cols));
    AnswerCheck check{rows, cols, {}};
    check.cells.reserve(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string& text = answer.Cell(c, r);
            const auto value = TryStrToInt(text);
            check.cells.push_back(text.empty()                       ? CellVerdict::Empty
                                      : !value                       ? CellVerdict::NotInteger
                                      : *value == task.Product(r, c) ? CellVerdict::Right
                                                                     : CellVerdict::Wrong);
        }
    return check;
}

std::string VerdictText(const AnswerCheck& check)
{
    const auto cells = static_cast<std::uint64_t>(check.Cells());
    if (check.AllRight())
        return cells == 1 ? Tr("The cell is right")
                          : Format(TrN("All %1 cell right", "All %1 cells right", cells), cells);
    return Format(TrN("%1 of %2 cell right", "%1 of %2 cells right", cells), check.RightCells(), cells);
}

std::string WrongCellsText(const AnswerCheck& check)
{
    // A screen reader reads the whole list: after a handful the rest is a number.
    constexpr int kListed = 6;
    std::string list;
    int wrong = 0;
    for (int r = 0; r < check.rows; ++r)
        for (int c = 0; c < check.cols; ++c) {
            const CellVerdict verdict = check.At(r, c);
            if (verdict == CellVerdict::Right) continue;
            if (++wrong > kListed) continue;
            const std::string cell = Format(verdict == CellVerdict::Empty ? Tr("row %1, column %2 (empty)")
                                                : verdict == CellVerdict::NotInteger
                                                ? Tr("row %1, column %2 (not an integer)")
                                                : Tr("row %1, column %2"),
                                            r + 1, c + 1);
            // TRANSLATORS: the wrong cells so far and the next one.
            list = list.empty() ? cell : Format(Tr("%1; %2"), list, cell);
        }
    if (wrong == 0) return {};
    if (wrong > kListed) {
        const auto more = static_cast<std::uint64_t>(wrong - kListed);
        list = Format(TrN("%1; and %2 more cell", "%1; and %2 more cells", more), list, more);
    }
    return Format(Tr("Wrong: %1."), list);
}

std::string ScoreText(int solved, int tried)
{
    const auto tasks = static_cast<std::uint64_t>(tried);
    return Format(TrN("Score: %1 of %2 task solved", "Score: %1 of %2 tasks solved", tasks), solved, tasks);
}

int ShowTaskSteps(Workbench& wb, const Task& task, int row, int col)
{
    const TaskSpec& spec = task.spec;
    // The factors replace the user's matrices: one step, which Undo takes
    // back. The product and its log are not the user's work and stay.
    const UserStep step(wb, UserStepName::ShowTheSteps);
    // All four at once: the inner sizes may disagree between the two boxes
    // that set them, and that passing verdict is nothing to announce.
    wb.SetSizes({spec.rows1, spec.inner, spec.inner, spec.cols2});
    for (int r = 0; r < spec.rows1; ++r)
        for (int k = 0; k < spec.inner; ++k) wb.m1.SetCell(k, r, IntToStr(task.Factor1(r, k)));
    for (int k = 0; k < spec.inner; ++k)
        for (int c = 0; c < spec.cols2; ++c) wb.m2.SetCell(c, k, IntToStr(task.Factor2(k, c)));
    wb.butGoClick();
    return FindCellStartLine(wb.Memo1, row, col);
}

int FindCellStartLine(const StepLog& log, int row, int col)
{
    // The first line filed under the cell and no term is the one that opens it.
    const LogStep start{row, col, LogStep::kNoTerm};
    for (int i = 0; i < log.Count(); ++i)
        if (log.Step(i) == start) return i;
    return StepLog::kNoItem;
}

PracticeSession::PracticeSession(Entropy entropy) : entropy_(std::move(entropy))
{
    if (!entropy_)
        entropy_ = [] {
            std::random_device device;
            return std::uint64_t{device()} << 32 | device();
        };
    connections_.push_back(answer.CellChanged.ConnectScoped([this](int col, int row) { AnswerCellChanged(col, row); }));
    connections_.push_back(answer.AllCellsChanged.ConnectScoped([this] {
        for (int r = 0; r < answer.RowCount(); ++r)
            for (int c = 0; c < answer.ColCount(); ++c) AnswerCellChanged(c, r);
    }));
    Start(NewTaskSpec(3, 3, 3, EntryRange::Digits, entropy_()));
}

void PracticeSession::NewTask(int rows1, int inner, int cols2, EntryRange range)
{
    Start(NewTaskSpec(rows1, inner, cols2, range, entropy_()));
}

void PracticeSession::OpenCode(std::string_view code)
{
    Start(DecodeTaskCode(code)); // a failure throws before anything changes
}

void PracticeSession::Start(const TaskSpec& spec)
{
    task_ = MakeTask(spec);
    code_ = EncodeTaskCode(spec);
    check_.reset();
    verdicts_.assign(static_cast<std::size_t>(spec.rows1 * spec.cols2), CellVerdict::Unchecked);
    tried_task_ = false;
    solved_task_ = false;

    filling_ = true;
    factor1.SetRowCount(spec.rows1);
    factor1.SetColCount(spec.inner);
    factor2.SetRowCount(spec.inner);
    factor2.SetColCount(spec.cols2);
    answer.SetRowCount(spec.rows1);
    answer.SetColCount(spec.cols2);
    answer.SetCurrent(0, 0);
    for (MatrixGrid* grid : {&factor1, &factor2, &answer}) grid->BeginUpdate();
    // Every cell the sizes reach, hidden ones too: a smaller task leaves no
    // numbers of a bigger one behind for the next.
    for (int r = 0; r < TaskSpec::kMaxSize; ++r)
        for (int c = 0; c < TaskSpec::kMaxSize; ++c) {
            const bool in1 = r < spec.rows1 && c < spec.inner;
            const bool in2 = r < spec.inner && c < spec.cols2;
            factor1.SetCell(c, r, in1 ? IntToStr(task_.Factor1(r, c)) : std::string());
            factor2.SetCell(c, r, in2 ? IntToStr(task_.Factor2(r, c)) : std::string());
            answer.SetCell(c, r, "");
        }
    for (MatrixGrid* grid : {&factor1, &factor2, &answer}) grid->EndUpdate();
    filling_ = false;
    TaskChanged.Emit();
    VerdictsChanged.Emit();
}

const AnswerCheck& PracticeSession::Check()
{
    check_ = CheckAnswer(task_, answer);
    verdicts_ = check_->cells;
    if (!tried_task_) {
        tried_task_ = true;
        ++tried_;
    }
    if (check_->AllRight() && !solved_task_) {
        solved_task_ = true;
        ++solved_;
    }
    Checked.Emit();
    VerdictsChanged.Emit();
    return *check_;
}

CellVerdict PracticeSession::VerdictAt(int row, int col) const
{
    if (row < 0 || col < 0 || row >= task_.spec.rows1 || col >= task_.spec.cols2) return CellVerdict::Unchecked;
    return verdicts_[static_cast<std::size_t>(row * task_.spec.cols2 + col)];
}

void PracticeSession::AnswerCellChanged(int col, int row)
{
    // A verdict is about the text that was checked: a new text has none yet.
    if (filling_ || row >= task_.spec.rows1 || col >= task_.spec.cols2) return;
    CellVerdict& verdict = verdicts_[static_cast<std::size_t>(row * task_.spec.cols2 + col)];
    if (verdict == CellVerdict::Unchecked) return;
    verdict = CellVerdict::Unchecked;
    VerdictsChanged.Emit();
}

} // namespace brevanta
