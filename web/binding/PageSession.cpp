/*
 * Carries the page's calls into one Workbench and reports what they did. Each action goes through
 * Run. Run clears the sentences gathered from the workbench's VerdictChanged and ProductDone
 * signals, runs the handler, turns any exception into the error box's outcome with FailedOutcome,
 * and returns those sentences as announcements. A key press goes through JudgeKey, which uses
 * TypedCharacter to map the browser's key to an 8-bit code before the control's filter sees it.
 * Reads such as Grid, Box, Label and the log views look controls up by name and throw
 * invalid_argument for an unknown name.
 */
#include "web/binding/PageSession.h"

#include "workbench/Captions.h"
#include "workbench/ErrorReport.h"
#include "workbench/Spoken.h"
#include "workbench/UserStep.h"

#include <stdexcept>

namespace brevanta::web {

namespace {

// Always throws, so functions that end with this call need no return after it; the message reads
// like: no grid named "m4".
[[noreturn]] void NoSuchControl(std::string_view kind, std::string_view name)
{
    throw std::invalid_argument("no " + std::string(kind) + " named \"" + std::string(name) + "\"");
}

// Named keys of the browser ("ArrowLeft", "F5", "Dead", "Unidentified")
// are ASCII letters and digits, several of them; no typed text looks so.
bool IsKeyName(std::string_view key)
{
    // A single character is typed text, so "a" or "5" is never a key name, while "Dead" or "F5"
    // is.
    if (key.size() < 2) return false;
    for (const char ch : key)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

// The one code point `text` holds, or none when it holds more or is not
// UTF-8.
std::optional<char32_t> OneCodePoint(std::string_view text)
{
    // Precondition: text is not empty, which TypedCharacter checks first. The lead byte sets the
    // length and its payload bits: for "é" (C3 A9), 0xC3 gives length 2 and value 3, and the loop
    // makes (3 << 6) | 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        // A continuation byte (10xxxxxx) or a byte from 0xF8 up cannot start a sequence.
        return std::nullopt;
    }
    // More bytes than the lead announces means more than one character, as in "ab"; fewer means a
    // cut-off sequence.
    if (text.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3Fu);
    }
    return value;
}

} // namespace

std::optional<std::uint8_t> TypedCharacter(std::string_view key, bool ctrl, bool meta)
{
    // The Command or Windows key makes a shortcut of the system's or the
    // browser's, never a typed character.
    if (meta || key.empty()) return std::nullopt;
    // Tab moves the focus; Delete types nothing although it deletes.
    if (key == "Tab" || key == "Delete") return std::nullopt;
    // These three named keys are caught before the key-name test, which would otherwise give them
    // no character.
    if (key == "Backspace") return std::uint8_t{8};
    if (key == "Enter") return std::uint8_t{13};
    if (key == "Escape") return std::uint8_t{27};
    const std::optional<char32_t> character = OneCodePoint(key);
    // Anything that is not one code point either is a key name, which types nothing, or is other
    // text (several characters at once, or bytes that are not UTF-8), which gives 0; the key is
    // then dropped unless the filter changes the code.
    if (!character) return IsKeyName(key) ? std::nullopt : std::optional<std::uint8_t>(0);
    const char32_t ch = *character;
    // Gives a letter's control code whatever its case: 'v' is 0x76 and 'V' is 0x56, and both give
    // 22 under & 0x1F.
    if (ctrl && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) return static_cast<std::uint8_t>(ch & 0x1F);
    // A code point above 255 does not fit the 8-bit code and becomes 0; "é" (0xE9) passes as 233.
    return ch > 0xFF ? std::uint8_t{0} : static_cast<std::uint8_t>(ch);
}

CellEdit CellEditOfInput(std::string_view inputType)
{
    // Any name not listed, an empty inputType among them, counts as typing.
    if (inputType == "deleteByCut") return CellEdit::Cut;
    // Dropped text goes in as pasted text does, as on the desktop.
    for (const std::string_view paste : {"insertFromPaste", "insertFromPasteAsQuotation", "insertFromDrop"})
        if (inputType == paste) return CellEdit::Paste;
    if (inputType == "deleteContent") return CellEdit::Delete;
    return CellEdit::Typing;
}

// The handlers are connected before FormCreate, so signals raised at start-up already reach said_
// and logVersion_. The first Run clears said_ before its handler runs, so start-up sentences never
// reach an outcome.
PageSession::PageSession()
{
    // What the desktop's announcer says, the page's live region says.
    connections_.push_back(wb_.VerdictChanged.ConnectScoped([this] { said_.push_back(VerdictAnnouncement(wb_)); }));
    connections_.push_back(wb_.ProductDone.ConnectScoped([this] { said_.push_back(ProductAnnouncement(wb_)); }));
    // Both clearing the log and adding a line bump logVersion_, so the version that Log reports
    // changes whenever the lines do.
    connections_.push_back(wb_.Memo1.Cleared.ConnectScoped([this] { ++logVersion_; }));
    connections_.push_back(wb_.Memo1.LineAdded.ConnectScoped([this](int) { ++logVersion_; }));
    wb_.FormCreate();
}

// announcements stays empty here, and Run fills it in afterwards. errorName is the bare caption
// when the failure names no cell; otherwise ErrorBoxName joins the caption and the cell.
Outcome FailedOutcome()
{
    Outcome outcome;
    try {
        const FailureWords failure = CurrentFailure();
        outcome.error = ErrorReportText(failure.message);
        outcome.errorCell = failure.cell;
        outcome.errorName = failure.cell.empty() ? std::string(PageSession::kErrorCaption)
                                                 : ErrorBoxName(PageSession::kErrorCaption, failure.cell);
    } catch (...) {
        // Out of memory while telling of a failure: the short sentence for
        // it is all there is room for.
        outcome = {};
        // The reset above drops whatever was filled in before the second failure, so only the
        // short sentence and the caption remain.
        outcome.error = ErrorReportText(Tr(kOutOfMemory));
        outcome.errorName = PageSession::kErrorCaption;
    }
    return outcome;
}

Outcome PageSession::Run(const std::function<void()>& handler)
{
    Outcome outcome;
    // Cleared first, so sentences from an earlier call or from start-up are not mixed into this
    // outcome.
    said_.clear();
    try {
        handler();
    } catch (...) {
        // This replaces the whole outcome, but announcements is set below in either case.
        outcome = FailedOutcome();
    }
    // What was said before a failure was said: the verdict may have flipped.
    outcome.announcements = std::move(said_);
    // A moved-from vector is valid but unspecified, so it is cleared to be empty for the next Say.
    said_.clear();
    return outcome;
}

Outcome PageSession::butGoClick()
{
    // Pressed while disabled, as a script or a stale page might: the
    // window's button would not have taken the click.
    return Run([this] {
        if (wb_.butGo.Enabled()) wb_.butGoClick(&wb_.butGo);
    });
}

Outcome PageSession::Button1Click()
{
    return Run([this] {
        // The step object is built before the copy and lives until the lambda ends, so it spans
        // the whole handler, and it is destroyed during unwinding if the handler throws.
        const UserStep step(wb_, UserStepName::CopyToMatrix1);
        wb_.Button1Click();
    });
}

Outcome PageSession::Button2Click()
{
    return Run([this] {
        const UserStep step(wb_, UserStepName::CopyToMatrix2);
        wb_.Button2Click();
    });
}

Outcome PageSession::Memo1DblClick()
{
    return Run([this] { wb_.Memo1DblClick(); });
}

Outcome PageSession::SetBoxText(std::string_view box, std::string_view text)
{
    return Run([this, box, text] {
        // BoxNamed throws for an unknown name before any step is opened. It returns one of four
        // boxes, so one matching none of the first three is cols2.
        DimensionBox& field = BoxNamed(box);
        const UserStepName name = &field == &wb_.rows1 ? UserStepName::Rows1Change
            : &field == &wb_.cols1                     ? UserStepName::Cols1Change
            : &field == &wb_.rows2                     ? UserStepName::Rows2Change
                                                       : UserStepName::Cols2Change;
        const UserStep step(wb_, name);
        field.SetText(text);
    });
}

Outcome PageSession::SetCellText(std::string_view grid, int col, int row, std::string_view text,
                                 std::string_view inputType)
{
    return Run([this, grid, col, row, text, inputType] {
        MatrixGrid& target = GridNamed(grid);
        // This check and the range check come before the step, so a refused edit opens no step.
        if (!target.Editable()) throw std::invalid_argument("the result cannot be edited");
        // The page edits the cells it shows, as the window's editor does.
        if (col < 0 || row < 0 || col >= target.ColCount() || row >= target.RowCount())
            throw std::out_of_range("no cell (" + std::to_string(col) + ", " + std::to_string(row) + ") is shown");
        // Any grid other than m1 counts as grid 2 here.
        const UserStep step(wb_, CellEditStep(&target == &wb_.m1 ? 1 : 2, CellEditOfInput(inputType)));
        target.SetCell(col, row, text);
    });
}

Outcome PageSession::SetCurrentCell(std::string_view grid, int col, int row)
{
    // Unlike SetCellText, this does no range check: the position goes to SetCurrent as given.
    return Run([this, grid, col, row] { GridNamed(grid).SetCurrent(col, row); });
}

Outcome PageSession::SelectLogLine(int index)
{
    return Run([this, index] { wb_.Memo1.SetItemIndex(index); });
}

KeyVerdict JudgeKey(std::string_view key, bool ctrl, bool meta, const std::function<bool(std::uint8_t& code)>& filter)
{
    // Starts with everything false: a key that types nothing returns like this, and the filter is
    // never called.
    KeyVerdict verdict;
    try {
        const std::optional<std::uint8_t> typed = TypedCharacter(key, ctrl, meta);
        if (!typed) return verdict;
        verdict.typed = true;
        std::uint8_t code = *typed;
        verdict.selectAll = filter(code);
        // The filter may clear the code to drop the key; a 0 from TypedCharacter stays dropped
        // unless the filter changes it.
        verdict.kept = code != 0;
    } catch (...) {
        // A filter that cannot judge a key lets nothing through.
        verdict.kept = false;
        verdict.selectAll = false;
    }
    return verdict;
}

KeyVerdict PageSession::KeyPress(std::string_view control, std::string_view key, bool ctrl, bool meta)
{
    // Controls are tried in order: m1 and m2 use the matrix filter, m3 uses the box filter, and
    // any other name must be a dimension box or BoxNamed throws, which JudgeKey turns into a
    // dropped key. Only a dimension box can report selectAll.
    return JudgeKey(key, ctrl, meta, [&](std::uint8_t& code) {
        if (control == "m1" || control == "m2") {
            wb_.mKeyPress(&GridNamed(control), code);
            return false;
        }
        if (control == "m3") {
            wb_.cKeyPress(&wb_.m3, code);
            return false;
        }
        DimensionBox& box = BoxNamed(control);
        wb_.cKeyPress(&box, code);
        return box.WholeTextSelected();
    });
}

GridView PageSession::Grid(std::string_view name) const
{
    const MatrixGrid& grid = GridNamed(name);
    GridView view;
    view.cols = grid.ColCount();
    view.rows = grid.RowCount();
    view.col = grid.Col();
    view.row = grid.Row();
    // Both outer vectors are sized to rows, so cells and cellNames always have the same row count
    // that ToJs walks.
    view.cells.resize(static_cast<std::size_t>(view.rows));
    view.cellNames.resize(static_cast<std::size_t>(view.rows));
    for (int r = 0; r < view.rows; ++r) {
        auto& cells = view.cells[static_cast<std::size_t>(r)];
        auto& names = view.cellNames[static_cast<std::size_t>(r)];
        cells.reserve(static_cast<std::size_t>(view.cols));
        names.reserve(static_cast<std::size_t>(view.cols));
        for (int c = 0; c < view.cols; ++c) {
            cells.push_back(grid.Cell(c, r));
            names.push_back(SpokenCell(cells.back(), c, r));
        }
    }
    // Only an editable grid gets an editor name, built from the main window's name for the control
    // and the current cell.
    if (grid.Editable()) view.editorName = EditorName(WordsOf(MainWindowWords(), name).name, view.col, view.row);
    // The selected log line gives one optional mark per grid; the grid is matched by address to m1
    // or m2, and anything else gets m3's mark.
    const StepMarks marks = SelectedMarks(wb_.Memo1);
    view.mark = &grid == &wb_.m1 ? marks.m1 : &grid == &wb_.m2 ? marks.m2 : marks.m3;
    return view;
}

BoxView PageSession::Box(std::string_view name) const
{
    const DimensionBox& box = BoxNamed(name);
    return {box.Text(), box.WholeTextSelected()};
}

std::string PageSession::Label(std::string_view name) const
{
    // A fixed table of six labels; any other name falls through to NoSuchControl.
    for (const auto& [labelName, label] :
         {std::pair{"r1", &wb_.r1}, std::pair{"c1", &wb_.c1}, std::pair{"r2", &wb_.r2}, std::pair{"c2", &wb_.c2},
          std::pair{"stat1", &wb_.stat1}, std::pair{"stat2", &wb_.stat2}})
        if (name == labelName) return label->Caption();
    NoSuchControl("label", name);
}

LogView PageSession::Log() const
{
    return {logVersion_, wb_.Memo1.Count(), wb_.Memo1.ItemIndex(), wb_.Memo1.FontName()};
}

std::vector<LogLineView> PageSession::LogLines() const
{
    std::vector<LogLineView> lines;
    lines.reserve(static_cast<std::size_t>(wb_.Memo1.Count()));
    for (int i = 0; i < wb_.Memo1.Count(); ++i) {
        // Items is indexed from 0 up to Count, so lines holds one entry per log line in log order.
        const std::string& text = wb_.Memo1.Items()[static_cast<std::size_t>(i)];
        lines.push_back({text, SpokenLogLine(text), DescribeStep(wb_.Memo1.Step(i))});
    }
    return lines;
}

MatrixGrid& PageSession::GridNamed(std::string_view name)
{
    // Reuses the const lookup and casts const away; the control it returns is a member of this
    // session's wb_, which is not const in this overload.
    return const_cast<MatrixGrid&>(std::as_const(*this).GridNamed(name));
}

const MatrixGrid& PageSession::GridNamed(std::string_view name) const
{
    if (name == "m1") return wb_.m1;
    if (name == "m2") return wb_.m2;
    if (name == "m3") return wb_.m3;
    NoSuchControl("grid", name);
}

DimensionBox& PageSession::BoxNamed(std::string_view name)
{
    return const_cast<DimensionBox&>(std::as_const(*this).BoxNamed(name));
}

const DimensionBox& PageSession::BoxNamed(std::string_view name) const
{
    if (name == "rows1") return wb_.rows1;
    if (name == "cols1") return wb_.cols1;
    if (name == "rows2") return wb_.rows2;
    if (name == "cols2") return wb_.cols2;
    NoSuchControl("dimension box", name);
}

} // namespace brevanta::web
