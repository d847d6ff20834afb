// The worksheet for JavaScript: the sheet session's calls and the worksheet
// dialog's words, handed over as plain JavaScript objects, as
// web/page/brevanta-core.d.ts declares them in its worksheet section.
#include "web/binding/JsValues.h"
#include "web/binding/SheetSession.h"
#include "workbench/worksheet/SheetCaptions.h"
#include "workbench/worksheet/SheetWords.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brevanta::web {

namespace {

using emscripten::val;

// Joins the two 32-bit halves JavaScript hands over into one 64-bit seed, high half above: high 1
// and low 2 give 4294967298. The shift binds before the or, so no parentheses are needed.
std::uint64_t Entropy(std::uint32_t high, std::uint32_t low)
{
    return std::uint64_t{high} << 32 | low;
}

// A call whose answer carries its outcome: a failure comes back as an
// answer with the outcome alone.
template <typename Call>
val Answered(Call&& call)
{
    // Every answer built by a call here sets its own "outcome". When the call throws, whatever it
    // built is dropped and the page gets an object with only the failed outcome, so it must check
    // that before reading other fields.
    try {
        return call();
    } catch (...) {
        val failed = val::object();
        failed.set("outcome", ToJs(FailedOutcome()));
        return failed;
    }
}

val PrintedJs(const PrintedMatrix& matrix)
{
    // One matrix of the printed sheet: rows, cols, entries as an array of row arrays read through
    // Entry(r, c), and room as it stands.
    val object = val::object();
    object.set("rows", matrix.rows);
    object.set("cols", matrix.cols);
    val rows = val::array();
    for (int r = 0; r < matrix.rows; ++r) {
        val row = val::array();
        for (int c = 0; c < matrix.cols; ++c) row.call<void>("push", matrix.Entry(r, c));
        rows.call<void>("push", row);
    }
    object.set("entries", rows);
    object.set("room", matrix.room);
    return object;
}

val PrintedJs(const std::vector<PrintedTask>& tasks)
{
    val list = val::array();
    for (const PrintedTask& task : tasks) {
        val object = val::object();
        object.set("number", task.number);
        object.set("code", task.code);
        val matrices = val::array();
        for (const PrintedMatrix& matrix : task.matrices) matrices.call<void>("push", PrintedJs(matrix));
        object.set("matrices", matrices);
        list.call<void>("push", object);
    }
    return list;
}

// --- the session --------------------------------------------------------

val StartSheet(std::uint32_t high, std::uint32_t low)
{
    // On a failure the page gets a null sheet next to the failed outcome, so it has no session to
    // call until a start succeeds.
    val start = val::object();
    try {
        start.set("sheet", val(std::make_unique<SheetSession>(Entropy(high, low))));
        start.set("outcome", ToJs(Outcome{}));
    } catch (...) {
        start.set("sheet", val::null());
        start.set("outcome", ToJs(FailedOutcome()));
    }
    return start;
}

val View(const SheetSession& session)
{
    // The choices come back under the field names SetChoices reads, with the range as its index,
    // so the page can send the same object back.
    return Answered([&] {
        const SheetView view = session.View();
        const WorksheetSettings& s = view.settings;
        val choices = val::object();
        choices.set("tasks", s.tasks);
        choices.set("mixed", s.mixed);
        choices.set("rows1", s.rows1);
        choices.set("inner", s.inner);
        choices.set("cols2", s.cols2);
        choices.set("range", static_cast<int>(s.range));
        choices.set("answerKey", s.answerKey);
        val object = val::object();
        object.set("choices", choices);
        object.set("code", view.code);
        object.set("codeLine", view.codeLine);
        object.set("tasks", Strings(view.tasks));
        object.set("taskCodes", Strings(view.taskCodes));
        return object;
    });
}

// The page's choices; a value that is no whole number of the int range
// reads as 0, which no choice allows, and is refused by the core.
int Whole(const val& choices, const char* name)
{
    // A missing field is undefined and so reads as 0 too.
    const val value = choices[name];
    if (!value.isNumber()) return 0;
    const double number = value.as<double>();
    // The bounds are tested before the cast because casting a double outside the int range is
    // undefined, and the test is written with ! so NaN fails too. A fraction fails the round trip:
    // 2.5 casts to 2, and 2.0 is not 2.5, so it reads as 0.
    if (!(number >= -2147483648.0 && number <= 2147483647.0) || number != static_cast<double>(static_cast<int>(number)))
        return 0;
    return static_cast<int>(number);
}

val SetChoices(SheetSession& session, const val& choices)
{
    return Guarded([&] {
        WorksheetSettings settings;
        settings.tasks = Whole(choices, "tasks");
        // isTrue is JavaScript's === true, so only true sets it; 1 or "yes" read as false.
        settings.mixed = choices["mixed"].isTrue();
        settings.rows1 = Whole(choices, "rows1");
        settings.inner = Whole(choices, "inner");
        settings.cols2 = Whole(choices, "cols2");
        // The range is refused here rather than left to the core, since an index outside 0 to
        // kEntryRangeCount - 1 would otherwise become an EntryRange that names none.
        const int range = Whole(choices, "range");
        if (range < 0 || range >= kEntryRangeCount)
            throw std::invalid_argument("no range of entries numbered " + std::to_string(range));
        settings.range = static_cast<EntryRange>(range);
        settings.answerKey = choices["answerKey"].isTrue();
        return ToJs(session.SetChoices(settings));
    });
}

val NewSheet(SheetSession& session, std::uint32_t high, std::uint32_t low)
{
    // Each new sheet takes fresh entropy from the page, split into two halves as for startSheet.
    return Guarded([&] { return ToJs(session.NewSheet(Entropy(high, low))); });
}

val OpenCode(SheetSession& session, const std::string& typed)
{
    // The page tells a refused code from a failure by the fields. A refusal comes with a plain
    // outcome, and a failure comes with the failed outcome and no refusal field at all.
    return Answered([&] {
        const SheetCodeOutcome opened = session.OpenCode(typed);
        val object = val::object();
        object.set("refusal", opened.refusal);
        object.set("outcome", ToJs(opened.outcome));
        return object;
    });
}

val TitleRefusal(const SheetSession& session, const std::string& typed)
{
    // The answer is a string either way. A failure turns into the failed outcome's error text, so
    // the title box refuses the change rather than taking it.
    try {
        return val(session.TitleRefusal(typed));
    } catch (...) {
        return val(FailedOutcome().error);
    }
}

val Quiz(const SheetSession& session, const std::string& title)
{
    return Answered([&] {
        // quiz lives only in this lambda, so its bytes must be copied out before it returns. slice
        // makes that copy, which also stays valid if the module's memory later grows.
        const QuizDownload quiz = session.Quiz(title);
        val object = val::object();
        // The bytes as they are, copied out of the module's memory: a
        // string would be decoded and encoded again on its way.
        object.set("bytes",
                   val::global("Uint8Array")
                       .new_(emscripten::typed_memory_view(quiz.bytes.size(),
                                                           reinterpret_cast<const std::uint8_t*>(quiz.bytes.data())))
                       .call<val>("slice"));
        object.set("fileName", quiz.fileName);
        object.set("outcome", ToJs(quiz.outcome));
        return object;
    });
}

val Printed(const SheetSession& session, const std::string& title)
{
    return Answered([&] {
        const PrintedOutcome printed = session.Printed(title);
        val object = val::object();
        object.set("outcome", ToJs(printed.outcome));
        // With an error there is no sheet to hand over, so the answer carries the outcome alone.
        if (!printed.outcome.error.empty()) return object;
        const PrintedSheet& sheet = printed.sheet;
        val view = val::object();
        view.set("title", sheet.title);
        view.set("nameLine", sheet.nameLine);
        view.set("tasks", PrintedJs(sheet.tasks));
        view.set("keyHeading", sheet.keyHeading);
        view.set("key", PrintedJs(sheet.key));
        view.set("codeLine", sheet.codeLine);
        view.set("times", sheet.times);
        view.set("equals", sheet.equals);
        view.set("documentName", printed.documentName);
        object.set("sheet", view);
        return object;
    });
}

// --- the dialog's words -------------------------------------------------

val SheetWordsJs()
{
    try {
        val controls = val::object();
        // controls is keyed by each control's name, so the page looks up a control's words by the
        // name it gives that control.
        for (const ControlWords& control : WorksheetWindowWords()) {
            const ShownWords words = WorksheetWordsOf(control.control);
            val object = val::object();
            SetCaptionParts(object, words.caption);
            object.set("name", words.name);
            object.set("description", words.description);
            controls.set(std::string(control.control), object);
        }
        val ranges = val::array();
        // The ranges are pushed in EntryRange order, so the array's index is the range number the
        // page sends back in its choices.
        for (int range = 0; range < kEntryRangeCount; ++range)
            ranges.call<void>("push", SheetRangeWords(static_cast<EntryRange>(range)));
        val pageOfPages = val::array();
        for (const PageOfPagesPiece& piece : PageOfPagesPieces()) {
            val object = val::object();
            // Each piece is "text", "page" or "pages"; any kind other than Text and Page is sent
            // as "pages".
            object.set("kind",
                       piece.kind == PageOfPagesPiece::Kind::Text       ? "text"
                           : piece.kind == PageOfPagesPiece::Kind::Page ? "page"
                                                                        : "pages");
            object.set("text", piece.text);
            pageOfPages.call<void>("push", object);
        }
        // The limits let the page bound its boxes as the core does: the task count, the matrix
        // size and the code length.
        val limits = val::object();
        limits.set("minTasks", WorksheetSettings::kMinTasks);
        limits.set("maxTasks", WorksheetSettings::kMaxTasks);
        limits.set("maxSize", TaskSpec::kMaxSize);
        limits.set("codeLength", kSheetCodeLength);
        const SheetPrintSizes& s = kSheetPrintSizes;
        val sizes = val::object();
        sizes.set("title", s.title);
        sizes.set("nameLine", s.nameLine);
        sizes.set("taskNumber", s.taskNumber);
        sizes.set("taskEntries", s.taskEntries);
        sizes.set("keyHeading", s.keyHeading);
        sizes.set("keyNumber", s.keyNumber);
        sizes.set("keyEntries", s.keyEntries);
        sizes.set("taskCode", s.taskCode);
        sizes.set("footer", s.footer);
        sizes.set("writingRows", s.writingRows);
        val words = val::object();
        words.set("controls", controls);
        words.set("ranges", ranges);
        words.set("pageOfPages", pageOfPages);
        words.set("limits", limits);
        words.set("sizes", sizes);
        return words;
    } catch (...) {
        // Any failure while gathering gives null instead of a partial set of words.
        return val::null();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(worksheet)
{
    using namespace emscripten;
    // Each method is a free function whose first parameter is the session, which embind passes as
    // this.
    class_<SheetSession>("SheetSession")
        .function("view", &View)
        .function("setChoices", &SetChoices)
        .function("newSheet", &NewSheet)
        .function("openCode", &OpenCode)
        .function("titleRefusal", &TitleRefusal)
        .function("quiz", &Quiz)
        .function("printed", &Printed);
    function("startSheet", &StartSheet);
    function("sheetWords", &SheetWordsJs);
}

} // namespace brevanta::web
