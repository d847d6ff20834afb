// Practice for JavaScript: the practice window's words and a practice
// session over the page's workbench. Declared in web/page/brevanta-core.d.ts,
// section "Practice".
#include "web/binding/JsValues.h"
#include "web/binding/PracticeSession.h"
#include "workbench/Captions.h"
#include "workbench/practice/PracticeWords.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace brevanta::web {

namespace {

using emscripten::val;

// Builds one object per practice control, keyed by its control name, holding caption parts, name
// and description. It then adds the entry ranges in enum order and two single sentences. Read
// turns any throw into null.
val PracticeWords()
{
    return Read([] {
        val controls = val::object();
        for (const ControlWords& control : PracticeWindowWords()) {
            const ShownWords words = WordsOf(control);
            val object = val::object();
            SetCaptionParts(object, words.caption);
            // A control its caption names plainly is named by it.
            object.set("name", words.name.empty() ? object["caption"] : val(words.name));
            object.set("description", words.description);
            controls.set(std::string(control.control), object);
        }
        val ranges = val::array();
        // The array's index is the EntryRange value, 0 to kEntryRangeCount - 1, the same numbers
        // that NewTask's range parameter takes.
        for (int range = 0; range < kEntryRangeCount; ++range)
            ranges.call<void>("push", EntryRangeText(static_cast<EntryRange>(range)));
        val words = val::object();
        words.set("controls", controls);
        words.set("ranges", ranges);
        words.set("codeEntryHint", std::string(Tr(kCodeEntryHint)));
        words.set("menuEntry", std::string(Tr(kPracticeEntry)));
        return words;
    });
}

val StartPractice(PageSession& page)
{
    // The new session is wrapped in a val built from the unique_ptr. It keeps `page` for all its
    // calls, so the page session must stay alive at least as long as the practice session. A throw
    // while building the session gives null.
    return Read([&] { return val(std::make_unique<PracticeSession>(page)); });
}

val ToJs(const PracticeView& view)
{
    val object = val::object();
    object.set("task", view.task);
    object.set("rows1", view.rows1);
    object.set("inner", view.inner);
    object.set("cols2", view.cols2);
    object.set("range", view.range);
    object.set("code", view.code);
    object.set("codeLine", view.codeLine);
    object.set("codeMessage", view.codeMessage);
    object.set("verdict", view.verdict);
    object.set("wrongCells", view.wrongCells);
    object.set("score", view.score);
    object.set("showStepsEnabled", view.showStepsEnabled);
    return object;
}

val ToJs(const PracticeGridView& view)
{
    // Starts from the plain grid object and adds marks and notes row by row; marks and notes need
    // the same row count, which PracticeSession::Grid gives them.
    val object = ToJs(view.grid);
    val marks = val::array();
    val notes = val::array();
    for (std::size_t r = 0; r < view.marks.size(); ++r) {
        marks.call<void>("push", Strings(view.marks[r]));
        notes.call<void>("push", Strings(view.notes[r]));
    }
    object.set("marks", marks);
    object.set("notes", notes);
    return object;
}

val NewTask(PracticeSession& practice, int rows1, int inner, int cols2, int range)
{
    // The session already turns a handler's throw into an outcome. Guarded also covers a throw
    // while converting that outcome to JavaScript, and answers with a failed outcome.
    return Guarded([&] { return ToJs(practice.NewTask(rows1, inner, cols2, range)); });
}
val OpenCode(PracticeSession& practice, const std::string& code)
{
    return Guarded([&] { return ToJs(practice.OpenCode(code)); });
}
val Check(PracticeSession& practice)
{
    return Guarded([&] { return ToJs(practice.Check()); });
}
val ShowSteps(PracticeSession& practice)
{
    return Guarded([&] { return ToJs(practice.ShowSteps()); });
}
val SetCellText(PracticeSession& practice, int col, int row, const std::string& text)
{
    return Guarded([&] { return ToJs(practice.SetCellText(col, row, text)); });
}
val SetCurrentCell(PracticeSession& practice, const std::string& grid, int col, int row)
{
    return Guarded([&] { return ToJs(practice.SetCurrentCell(grid, col, row)); });
}

val KeyPress(PracticeSession& practice, const std::string& grid, const std::string& key, bool ctrl, bool meta)
{
    // Read rather than Guarded: a failure here answers null, not an outcome.
    return Read([&] {
        const KeyVerdict verdict = practice.KeyPress(grid, key, ctrl, meta);
        val object = val::object();
        object.set("typed", verdict.typed);
        object.set("kept", verdict.kept);
        object.set("selectAll", verdict.selectAll);
        return object;
    });
}

val View(const PracticeSession& practice)
{
    return Read([&] { return ToJs(practice.View()); });
}

val Grid(const PracticeSession& practice, const std::string& name)
{
    return Read([&] { return ToJs(practice.Grid(name)); });
}

} // namespace

EMSCRIPTEN_BINDINGS(practice)
{
    using namespace emscripten;
    // Each free function takes the session as its first parameter, so embind binds it as a method
    // of Practice: practice.check() calls Check with that session.
    class_<PracticeSession>("Practice")
        .function("newTask", &NewTask)
        .function("openCode", &OpenCode)
        .function("check", &Check)
        .function("showSteps", &ShowSteps)
        .function("setCellText", &SetCellText)
        .function("setCurrentCell", &SetCurrentCell)
        .function("keyPress", &KeyPress)
        .function("view", &View)
        .function("grid", &Grid);
    function("practiceWords", &PracticeWords);
    function("startPractice", &StartPractice);
}

} // namespace brevanta::web
