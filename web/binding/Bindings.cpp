// The core as JavaScript sees it: the page session's calls and the
// language's words, each handing plain JavaScript objects and arrays back,
// so that the page owns nothing it would have to free. What the module
// exports is declared in web/page/brevanta-core.d.ts; the two change
// together.
#include "web/binding/JsValues.h"
#include "web/binding/PageSession.h"
#include "workbench/Captions.h"
#include "workbench/ErrorReport.h"
#include "workbench/Spoken.h"
#include "workbench/view/Colours.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brevanta::web {

namespace {

using emscripten::val;

// Copies the three strings into a new JavaScript object, so the page holds nothing that points
// into the core.
val ToJs(const ShownWords& words)
{
    val object = val::object();
    object.set("caption", words.caption);
    object.set("name", words.name);
    object.set("description", words.description);
    return object;
}

// --- the session --------------------------------------------------------

val StartSession()
{
    val start = val::object();
    // Both fields are set either way, so the page always gets an object. If the session cannot be
    // built, "session" is null and the outcome is FailedOutcome's.
    try {
        start.set("session", val(std::make_unique<PageSession>()));
        start.set("outcome", ToJs(Outcome{}));
    } catch (...) {
        start.set("session", val::null());
        start.set("outcome", ToJs(FailedOutcome()));
    }
    return start;
}

// Each click or edit runs inside Guarded, and the session's result goes to JavaScript through
// ToJs.
val ButGoClick(PageSession& session)
{
    return Guarded([&] { return ToJs(session.butGoClick()); });
}
val Button1Click(PageSession& session)
{
    return Guarded([&] { return ToJs(session.Button1Click()); });
}
val Button2Click(PageSession& session)
{
    return Guarded([&] { return ToJs(session.Button2Click()); });
}
val Memo1DblClick(PageSession& session)
{
    return Guarded([&] { return ToJs(session.Memo1DblClick()); });
}
val SetBoxText(PageSession& session, const std::string& box, const std::string& text)
{
    return Guarded([&] { return ToJs(session.SetBoxText(box, text)); });
}
val SetCellText(PageSession& session, const std::string& grid, int col, int row, const std::string& text,
                const std::string& inputType)
{
    return Guarded([&] { return ToJs(session.SetCellText(grid, col, row, text, inputType)); });
}
val SetCurrentCell(PageSession& session, const std::string& grid, int col, int row)
{
    return Guarded([&] { return ToJs(session.SetCurrentCell(grid, col, row)); });
}
val SelectLogLine(PageSession& session, int index)
{
    return Guarded([&] { return ToJs(session.SelectLogLine(index)); });
}

// Not wrapped in Guarded. Any exception answers null, and otherwise the page gets the verdict's
// three flags.
val KeyPress(PageSession& session, const std::string& control, const std::string& key, bool ctrl, bool meta)
{
    try {
        const KeyVerdict verdict = session.KeyPress(control, key, ctrl, meta);
        val object = val::object();
        object.set("typed", verdict.typed);
        object.set("kept", verdict.kept);
        object.set("selectAll", verdict.selectAll);
        return object;
    } catch (...) {
        // No room to answer: the key goes nowhere.
        return val::null();
    }
}

// The reads go through Read, as the edits go through Guarded.
val Grid(const PageSession& session, const std::string& name)
{
    return Read([&] { return ToJs(session.Grid(name)); });
}

val Box(const PageSession& session, const std::string& name)
{
    return Read([&] {
        const BoxView box = session.Box(name);
        val object = val::object();
        object.set("text", box.text);
        object.set("wholeTextSelected", box.wholeTextSelected);
        return object;
    });
}

val Label(const PageSession& session, const std::string& name)
{
    return Read([&] { return val(session.Label(name)); });
}

// Called directly, with neither Read nor Guarded around it.
val ButGoEnabled(const PageSession& session)
{
    return val(session.ButGoEnabled());
}

val Log(const PageSession& session)
{
    return Read([&] {
        const LogView log = session.Log();
        val object = val::object();
        object.set("version", log.version);
        object.set("count", log.count);
        object.set("selected", log.selected);
        object.set("fontName", log.fontName);
        return object;
    });
}

// One object is pushed per line, in the order the session gives them.
val LogLines(const PageSession& session)
{
    return Read([&] {
        val lines = val::array();
        for (const LogLineView& line : session.LogLines()) {
            val object = val::object();
            object.set("text", line.text);
            object.set("name", line.name);
            object.set("description", line.description);
            lines.call<void>("push", object);
        }
        return lines;
    });
}

// --- the language and the windows' words ----------------------------------

val Languages()
{
    return Read([] {
        val list = val::array();
        // Keeps the order of kLanguages. Code and name are made into std::string before they are
        // set.
        for (const Language& language : kLanguages) {
            val object = val::object();
            object.set("code", std::string(language.code));
            object.set("name", std::string(language.name));
            list.call<void>("push", object);
        }
        return list;
    });
}

val PageLanguage(const std::string& requested, const val& preferred)
{
    return Read([&] {
        // vecFromJSArray turns each element of the JavaScript array into a std::string. The
        // requested code and that list then go to LanguageFromPreferences together.
        const std::vector<std::string> list = emscripten::vecFromJSArray<std::string>(preferred);
        return val(std::string(LanguageFromPreferences(requested, list)));
    });
}

// Where the site keeps a language's catalog, relative to index.html: the
// same layout as an installed program's locale folder. "" for English,
// which has none.
val CatalogPath(const std::string& code)
{
    return Read([&] {
        const auto shipped = ShippedLanguage(code);
        // An unshipped code and the first entry of kLanguages both give "".
        if (!shipped || *shipped == kLanguages[0].code) return val(std::string());
        return val(CoreCatalogPath("locale", *shipped));
    });
}

val UseLanguage(const std::string& code, const std::string& catalog)
{
    return Read([&] { return val(UseCoreCatalogBytes(code, catalog)); });
}

val WindowWords(const std::string& window)
{
    return Read([&] {
        // Only "main" and "about" are known, and any other name gives null rather than an empty
        // object.
        if (window != "main" && window != "about") return val::null();
        val words = val::object();
        // Each control's words go under the control's name. A name seen twice keeps the later
        // words, since setting a key again replaces it.
        for (const ControlWords& control : window == "main" ? MainWindowWords() : AboutWindowWords())
            words.set(std::string(control.control), ToJs(WordsOf(control)));
        return words;
    });
}

val AboutText()
{
    return Read([] { return val(AboutWindowDescription()); });
}

// The error box's words: its caption, its button, its icon's name, and
// what it says of a failure that brought no words of its own (a trap of
// WebAssembly, which the page catches itself).
val ErrorBox()
{
    return Read([] {
        val box = val::object();
        // The caption is PageSession's constant as it stands. The other three strings pass through
        // Tr.
        box.set("caption", std::string(PageSession::kErrorCaption));
        box.set("ok", std::string(Tr(kErrorBoxOk)));
        box.set("iconName", std::string(Tr(kErrorIconName)));
        box.set("unexpected", ErrorReportText(Tr(kUnexpectedFailure)));
        return box;
    });
}

val BoxItems()
{
    // The items are read from a DimensionBox made with empty text.
    return Read([] { return Strings(DimensionBox("").Items()); });
}

val BoxMaxLength()
{
    return val(DimensionBox::MaxLength);
}

// "#rrggbb", as CSS writes a colour.
std::optional<Rgb> FromCss(const std::string& text)
{
    // Only the seven-character "#rrggbb" form is read. Short forms such as "#fff" and colour names
    // give nullopt.
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint8_t parts[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const auto digit = [](char ch) -> int {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            return -1;
        };
        // Pair i is at characters 1 + 2i and 2 + 2i. For "#1a2B3c" and i = 1, '2' and 'B' give 2 ×
        // 16 + 11 = 43; either case of hex digit is read.
        const int high = digit(text[1 + 2 * i]);
        const int low = digit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        // high × 16 + low is at most 15 × 16 + 15 = 255, so the cast loses nothing.
        parts[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{parts[0], parts[1], parts[2]};
}

std::string ToCss(Rgb colour)
{
    // Writes lowercase only, so 43 becomes "2b". Reading "#2B" pairs and writing them back yields
    // lowercase.
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.r, colour.g, colour.b}) {
        text += kDigits[part >> 4];
        text += kDigits[part & 0xF];
    }
    return text;
}

val ColoursFor(const std::string& window, const std::string& field)
{
    return Read([&] {
        const std::optional<Rgb> windowColour = FromCss(window);
        const std::optional<Rgb> fieldColour = FromCss(field);
        // If either colour cannot be read, the answer is null and nothing is computed.
        if (!windowColour || !fieldColour) return val::null();
        const ProgramColourSet colours = ColoursOn(*windowColour, *fieldColour);
        val object = val::object();
        object.set("stat1", ToCss(colours.stat1));
        object.set("stat2", ToCss(colours.stat2));
        object.set("zilLine1", ToCss(colours.zilLine1));
        object.set("zilLine2", ToCss(colours.zilLine2));
        object.set("markFrame", ToCss(colours.markFrame));
        // The frames come from ColoursOn for the given colours. The tints, the mark text and the
        // two signs are designed constants that do not depend on them. "rightSign" and "wrongSign"
        // are the designed frame colours.
        object.set("markTint", ToCss(designed::kMarkTint));
        object.set("markText", ToCss(designed::kMarkText));
        object.set("rightFrame", ToCss(colours.rightFrame));
        object.set("rightTint", ToCss(designed::kRightTint));
        object.set("rightSign", ToCss(designed::kRightFrame));
        object.set("wrongFrame", ToCss(colours.wrongFrame));
        object.set("wrongTint", ToCss(designed::kWrongTint));
        object.set("wrongSign", ToCss(designed::kWrongFrame));
        return object;
    });
}

} // namespace

EMSCRIPTEN_BINDINGS(brevanta_core)
{
    using namespace emscripten;
    // Each function bound here is a free function whose first parameter is PageSession&. Embind
    // binds such a function as a method, with the JavaScript object as that parameter.
    class_<PageSession>("Session")
        .function("butGoClick", &ButGoClick)
        .function("Button1Click", &Button1Click)
        .function("Button2Click", &Button2Click)
        .function("Memo1DblClick", &Memo1DblClick)
        .function("setBoxText", &SetBoxText)
        .function("setCellText", &SetCellText)
        .function("setCurrentCell", &SetCurrentCell)
        .function("selectLogLine", &SelectLogLine)
        .function("keyPress", &KeyPress)
        .function("grid", &Grid)
        .function("box", &Box)
        .function("label", &Label)
        .function("butGoEnabled", &ButGoEnabled)
        .function("log", &Log)
        .function("logLines", &LogLines);
    // Free functions exported to JavaScript under these names. The names must match what the
    // page's declaration file lists.
    function("startSession", &StartSession);
    function("languages", &Languages);
    function("pageLanguage", &PageLanguage);
    function("catalogPath", &CatalogPath);
    function("useLanguage", &UseLanguage);
    function("windowWords", &WindowWords);
    function("aboutText", &AboutText);
    function("errorBox", &ErrorBox);
    function("boxItems", &BoxItems);
    function("boxMaxLength", &BoxMaxLength);
    function("coloursFor", &ColoursFor);
}

} // namespace brevanta::web
