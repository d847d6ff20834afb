/*
 * Runs a practice round on the page's workbench: two factor grids, an answer grid, a code that
 * names the task, checks and a score. Each action goes through the page session's Run, so failures
 * come back as outcomes, and sentences passed to Say land in that same outcome's announcements.
 * task_ counts TaskChanged signals so that View can tell the page which task it shows.
 * codeMessage_ holds the refusal of the last code until a new task or a good code clears it. Grids
 * are looked up by the three practice names.
 */
#include "web/binding/PracticeSession.h"

#include "workbench/Captions.h"
#include "workbench/Spoken.h"
#include "workbench/practice/PracticeWords.h"
#include "workbench/practice/SpokenPractice.h"

#include <stdexcept>

namespace brevanta::web {

PracticeSession::PracticeSession(PageSession& page, brevanta::PracticeSession::Entropy entropy)
    : page_(page), practice_(std::move(entropy))
{
    // The counter goes up on every TaskChanged signal, so the page can compare View's task with
    // the one it last drew.
    connections_.push_back(practice_.TaskChanged.ConnectScoped([this] { ++task_; }));
}

Outcome PracticeSession::Run(const std::function<void()>& handler)
{
    return page_.Run(handler);
}

Outcome PracticeSession::NewTask(int rows1, int inner, int cols2, int range)
{
    return Run([&] {
        // The page offers the sizes 1 to 9 and its ranges only; anything
        // else is a fault of the caller, which would make a task no code
        // can name.
        for (const int size : {rows1, inner, cols2})
            if (size < 1 || size > TaskSpec::kMaxSize) throw std::out_of_range("no size " + std::to_string(size));
        // range indexes EntryRange, so it must lie in 0 to kEntryRangeCount - 1 before the cast
        // below.
        if (range < 0 || range >= kEntryRangeCount) throw std::out_of_range("no range " + std::to_string(range));
        practice_.NewTask(rows1, inner, cols2, static_cast<EntryRange>(range));
        // Otherwise a stale refusal would still show beside the new task's code.
        codeMessage_.clear();
        page_.Say(NewTaskAnnouncement(practice_.Code(), practice_.CurrentTask().spec));
    });
}

Outcome PracticeSession::OpenCode(std::string_view code)
{
    return Run([&] {
        // Only ETaskCode is caught here; any other throw leaves the lambda, and Run reports it as
        // the error box would.
        try {
            practice_.OpenCode(code);
        } catch (const ETaskCode& e) {
            // Said where the code was typed; the task on show stays.
            codeMessage_ = CodeRefusal(e.Message());
            page_.Say(codeMessage_);
            // Returns from the lambda, not from OpenCode, so Run still gathers the refusal
            // sentence into the outcome.
            return;
        }
        codeMessage_.clear();
        page_.Say(TaskOpenedAnnouncement(practice_.Code()));
    });
}

Outcome PracticeSession::Check()
{
    return Run([&] {
        // Check runs before Solved and Tried are read, so the counts in the announcement include
        // this check.
        const AnswerCheck& check = practice_.Check();
        page_.Say(CheckAnnouncement(check, practice_.Solved(), practice_.Tried()));
    });
}

Outcome PracticeSession::ShowSteps()
{
    return Run([&] {
        const AnswerCheck* last = practice_.LastCheck();
        // With no earlier check, or one with nothing wrong, there is no cell, and the action does
        // nothing and says nothing.
        const auto wrong = last ? last->FirstWrong() : std::nullopt;
        if (!wrong) return;
        Workbench& wb = page_.State();
        const int line = ShowTaskSteps(wb, practice_.CurrentTask(), wrong->first, wrong->second);
        // Selected as a click selects it: the step marks follow.
        if (line != StepLog::kNoItem) wb.Memo1.SetItemIndex(line);
    });
}

Outcome PracticeSession::SetCellText(int col, int row, std::string_view text)
{
    return Run([&] {
        MatrixGrid& answer = practice_.answer;
        // The page edits the cells it shows, as the window's editor does.
        if (col < 0 || row < 0 || col >= answer.ColCount() || row >= answer.RowCount())
            throw std::out_of_range("no cell (" + std::to_string(col) + ", " + std::to_string(row) + ") is shown");
        // Only the answer grid is written here: there is no editability check and no user step,
        // unlike the main window's cell edits.
        answer.SetCell(col, row, text);
    });
}

Outcome PracticeSession::SetCurrentCell(std::string_view grid, int col, int row)
{
    return Run([&] { GridNamed(grid).SetCurrent(col, row); });
}

KeyVerdict PracticeSession::KeyPress(std::string_view grid, std::string_view key, bool ctrl, bool meta)
{
    return JudgeKey(key, ctrl, meta, [&](std::uint8_t& code) {
        // GridNamed throws for an unknown name, and JudgeKey turns that into a dropped key.
        MatrixGrid& target = GridNamed(grid);
        // The factors take nothing; the product what the main window's
        // matrices take: digits and the minus sign.
        if (&target == &practice_.answer) page_.State().mKeyPress(&target, code);
        else code = 0;
        // A practice grid never reports that its whole text is selected.
        return false;
    });
}

PracticeView PracticeSession::View() const
{
    const TaskSpec& spec = practice_.CurrentTask().spec;
    PracticeView view;
    view.task = task_;
    view.rows1 = spec.rows1;
    view.inner = spec.inner;
    view.cols2 = spec.cols2;
    view.range = static_cast<int>(spec.range);
    view.code = practice_.Code();
    view.codeLine = TaskCodeLine(practice_.Code());
    view.codeMessage = codeMessage_;
    // verdict, wrongCells and showStepsEnabled stay empty or false until the first check, while
    // score is always set.
    if (const AnswerCheck* last = practice_.LastCheck()) {
        view.verdict = VerdictText(*last);
        view.wrongCells = WrongCellsText(*last);
        view.showStepsEnabled = !last->AllRight();
    }
    view.score = ScoreText(practice_.Solved(), practice_.Tried());
    return view;
}

PracticeGridView PracticeSession::Grid(std::string_view name) const
{
    const MatrixGrid& grid = GridNamed(name);
    PracticeGridView view;
    GridView& shown = view.grid;
    shown.cols = grid.ColCount();
    shown.rows = grid.RowCount();
    shown.col = grid.Col();
    shown.row = grid.Row();
    // Only the answer grid has verdicts; a factor cell counts as Unchecked, which gives it an
    // empty mark and the note DescribeVerdict gives for Unchecked.
    const bool answer = &grid == &practice_.answer;
    for (int r = 0; r < shown.rows; ++r) {
        auto& cells = shown.cells.emplace_back();
        auto& names = shown.cellNames.emplace_back();
        auto& marks = view.marks.emplace_back();
        auto& notes = view.notes.emplace_back();
        for (int c = 0; c < shown.cols; ++c) {
            cells.push_back(grid.Cell(c, r));
            names.push_back(SpokenCell(cells.back(), c, r));
            // VerdictAt takes the row first and then the column, the reverse of Cell's (col, row).
            const CellVerdict verdict = answer ? practice_.VerdictAt(r, c) : CellVerdict::Unchecked;
            marks.emplace_back(verdict == CellVerdict::Unchecked   ? ""
                                   : verdict == CellVerdict::Right ? "right"
                                                                   : "wrong");
            notes.push_back(DescribeVerdict(verdict));
        }
    }
    // Only the answer grid gets an editor name, since it is the only grid KeyPress lets type into;
    // its caption is used without the "&".
    if (answer) {
        const ShownWords words = WordsOf(PracticeWindowWords(), kAnswer);
        shown.editorName = EditorName(SplitMnemonic(words.caption).Text(), shown.col, shown.row);
    }
    return view;
}

MatrixGrid& PracticeSession::GridNamed(std::string_view name)
{
    return const_cast<MatrixGrid&>(std::as_const(*this).GridNamed(name));
}

const MatrixGrid& PracticeSession::GridNamed(std::string_view name) const
{
    if (name == kFactor1) return practice_.factor1;
    if (name == kFactor2) return practice_.factor2;
    if (name == kAnswer) return practice_.answer;
    // An unknown name throws. Run turns that into an outcome, JudgeKey into a dropped key, and the
    // binding's Read into null.
    throw std::invalid_argument("no practice grid named \"" + std::string(name) + "\"");
}

} // namespace brevanta::web
