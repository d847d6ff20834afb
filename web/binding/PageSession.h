#pragma once

#include "workbench/Listeners.h"
#include "workbench/StepMarks.h"
#include "workbench/Workbench.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevanta::web {

// What came of a call of the page into the workbench: the failure the
// error box reports, if any, and the sentences a screen reader is to hear,
// in the order the workbench said them.
struct Outcome {
    // The error box's text (the message with its full stop), "" when the
    // call went through.
    std::string error;
    // The error box's accessible name: its caption, with the cell the
    // failure is about when there is one ("Brevanta, Matrix 2, row 1,
    // column 3"); "" when the call went through.
    std::string errorName;
    // The cell in words ("Matrix 2, row 1, column 3"), or "".
    std::string errorCell;
    std::vector<std::string> announcements;
};

// What the key filter made of a key the user pressed in a control.
struct KeyVerdict {
    // Whether the key types a character at all; keys that type none (arrows,
    // Tab, Delete, ...) never reach the filter and do what they always do.
    bool typed = false;
    // Whether the character goes through to the control.
    bool kept = false;
    // Whether the control is a dimension box whose whole text is now
    // selected, so that a kept digit replaces it.
    bool selectAll = false;
};

// A grid as the page shows it: its extent, its current cell, the texts of
// its visible cells row by row, what a screen reader reads of each, and
// the cells the selected log line is about.
struct GridView {
    int cols = 0;
    int rows = 0;
    int col = 0;
    int row = 0;
    std::vector<std::vector<std::string>> cells; // [row][col]
    std::vector<std::vector<std::string>> cellNames; // "5, row 2, column 3"
    std::string editorName; // "Matrix 1, row 2, column 1"; "" for a grid the user cannot edit
    std::optional<CellMark> mark;
};

struct BoxView {
    std::string text;
    bool wholeTextSelected = false;
};

struct LogView {
    // Grows whenever the lines change, so the page rebuilds its list only then.
    std::uint32_t version = 0;
    int count = 0;
    int selected = StepLog::kNoItem;
    std::string fontName;
};

struct LogLineView {
    std::string text;
    std::string name; // as a screen reader reads it: the separator in words
    std::string description; // the cells it is about, counted from 1
};

// The main window's workbench as the page drives it: the page lays out
// controls, turns a person's input into these calls and re-reads what they
// changed. Every call catches whatever the workbench throws and hands it
// back as the error box would show it; none lets an exception out.
class PageSession {
public:
    // The error box's caption: the application's title, as the desktop
    // takes it from its program file, "brevanta".
    static constexpr std::string_view kErrorCaption = "Brevanta";

    // The workbench at start-up, the sample matrices in place. Build it once
    // the language is chosen: the status lines start in it.
    PageSession();
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    // "Do it!", "Copy to Matrix 1", "Copy to Matrix 2", a double click (or
    // Enter) on the log.
    Outcome butGoClick();
    Outcome Button1Click();
    Outcome Button2Click();
    Outcome Memo1DblClick();

    // A dimension box ("rows1", "cols1", "rows2", "cols2") now shows `text`:
    // typed or chosen from its list. Its handler runs.
    Outcome SetBoxText(std::string_view box, std::string_view text);
    // The user changed the text of cell (col, row) of "m1" or "m2": by
    // typing, a cut, a paste or a drop, as the browser's `inputType` of the
    // change says (CellEditOfInput), which names the step Undo takes back.
    Outcome SetCellText(std::string_view grid, int col, int row, std::string_view text,
                        std::string_view inputType = {});
    // The user moved a grid's current cell; clamped into its extent.
    Outcome SetCurrentCell(std::string_view grid, int col, int row);
    // The user selected a line of the log (StepLog::kNoItem: none).
    Outcome SelectLogLine(int index);

    // A key pressed in a control ("m1", "m2", "m3", "rows1", ...): `key` is
    // the browser's name of the key or the text it types, as
    // KeyboardEvent.key gives it; `ctrl` whether Ctrl is held, `meta`
    // whether the Command or Windows key is.
    KeyVerdict KeyPress(std::string_view control, std::string_view key, bool ctrl, bool meta);

    GridView Grid(std::string_view name) const;
    BoxView Box(std::string_view name) const;
    // A label's or status line's caption: "r1", "c1", "r2", "c2", "stat1", "stat2".
    std::string Label(std::string_view name) const;
    bool ButGoEnabled() const { return wb_.butGo.Enabled(); }
    LogView Log() const;
    std::vector<LogLineView> LogLines() const;

    Workbench& State() { return wb_; }
    const Workbench& State() const { return wb_; }

    // Runs a handler of a feature's own on the workbench as the page's
    // calls are run: whatever it throws comes back as the error box shows
    // it, and what the workbench said meanwhile (a verdict that flipped)
    // comes back in the outcome's announcements, with what `Say` added.
    Outcome Run(const std::function<void()>& handler);
    // Adds a sentence for the live region to the outcome of the handler
    // being run, after what the workbench said before it.
    void Say(std::string sentence) { said_.push_back(std::move(sentence)); }

private:
    MatrixGrid& GridNamed(std::string_view name);
    const MatrixGrid& GridNamed(std::string_view name) const;
    DimensionBox& BoxNamed(std::string_view name);
    const DimensionBox& BoxNamed(std::string_view name) const;

    Workbench wb_;
    std::vector<std::string> said_;
    std::uint32_t logVersion_ = 0;
    std::vector<ScopedConnection> connections_;
};

// The outcome of the failure being handled, as the error box reports it.
// Call it only from within a catch block.
Outcome FailedOutcome();

// The 8-bit character code a key types, as the key filters take it, from
// the browser's KeyboardEvent.key: none for keys that type no character
// (named keys such as "ArrowLeft", and Tab and Delete, which move the focus
// or delete); Backspace 8, Enter 13, Escape 27; Ctrl with a letter its
// control code (Ctrl+V 22); a single character its code, and 0 (dropped)
// for one beyond 255 or for text of more than one character.
std::optional<std::uint8_t> TypedCharacter(std::string_view key, bool ctrl, bool meta);

// The key filter's verdict on a key the user pressed: `filter` takes the
// character the key types (never called for a key that types none), clears
// it to drop it, and says whether the control's whole text is now selected.
// A filter that throws lets nothing through.
KeyVerdict JudgeKey(std::string_view key, bool ctrl, bool meta, const std::function<bool(std::uint8_t& code)>& filter);

// The kind of edit an input event of the browser made in a cell, by its
// inputType (as InputEvent.inputType gives it): a cut, a paste or a drop,
// the edit menu's Delete, and anything else typing, as in the desktop's
// cell editor.
CellEdit CellEditOfInput(std::string_view inputType);

} // namespace brevanta::web
