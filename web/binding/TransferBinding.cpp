// Copy and paste for JavaScript: the menu entries' words and the clipboard's
// texts, each call taking the page's session. Declared in
// web/page/brevanta-core.d.ts, section "Copy and paste".
#include "web/binding/JsValues.h"
#include "web/binding/TransferSession.h"
#include "workbench/transfer/MatrixText.h"
#include "workbench/transfer/TransferActions.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace brevanta::web {

namespace {

using emscripten::val;

// What a copy throws (no memory left) comes back as its outcome.
template <typename Call>
val GuardedCopy(Call&& call)
{
    // The failed answer carries every field of a copy, emptied, so the page reads the same shape
    // either way.
    try {
        return call();
    } catch (...) {
        val copy = val::object();
        copy.set("outcome", web::ToJs(FailedOutcome()));
        for (const char* field : {"text", "html", "announcement"}) copy.set(field, std::string());
        return copy;
    }
}

val ToJs(const ClipboardCopy& copy)
{
    val object = val::object();
    object.set("outcome", web::ToJs(copy.outcome));
    object.set("text", copy.text);
    object.set("html", copy.html);
    object.set("announcement", copy.announcement);
    return object;
}

val TransferWords()
{
    return Read([] {
        val words = val::object();
        words.set("copyMatrix", std::string(Tr(kCopyMatrixCaption)));
        words.set("pasteMatrix", std::string(Tr(kPasteMatrixCaption)));
        words.set("copyProductText", std::string(Tr(kCopyProductTextCaption)));
        words.set("copyProductLatex", std::string(Tr(kCopyProductLatexCaption)));
        words.set("copyProductMarkdown", std::string(Tr(kCopyProductMarkdownCaption)));
        words.set("copyStepLog", std::string(Tr(kCopyStepLogCaption)));
        return words;
    });
}

// The limit is handed over as a double, JavaScript's number, so the page can compare a text's
// length with it.
double LongestPasteText()
{
    return static_cast<double>(kLongestMatrixText);
}

val CopyMatrixJs(PageSession& session, const std::string& place)
{
    // The copies go through GuardedCopy because their answer is a copy object; the calls below
    // answer with a bare outcome and so use Guarded.
    return GuardedCopy([&] { return ToJs(CopyMatrix(session, place)); });
}

val CopyProductJs(PageSession& session, const std::string& format)
{
    return GuardedCopy([&] { return ToJs(CopyProduct(session, format)); });
}

val CopyStepLogJs(PageSession& session)
{
    return GuardedCopy([&] { return ToJs(CopyStepLog(session)); });
}

val PasteTargetJs(PageSession& session, const std::string& place)
{
    // This is asked before the page reads the clipboard, so a place that takes no paste is refused
    // before any text is fetched.
    return Guarded([&] { return web::ToJs(PasteTarget(session, place)); });
}

val PasteMatrixJs(PageSession& session, const std::string& place, const std::string& text)
{
    return Guarded([&] { return web::ToJs(PasteMatrix(session, place, text)); });
}

val ClipboardRefusedJs(PageSession& session, bool reading, const std::string& reason, const std::string& pasteKeys)
{
    // reason is the browser's words or "", and pasteKeys goes only into the message for a refused
    // read.
    return Guarded([&] { return web::ToJs(ClipboardRefused(session, reading, reason, pasteKeys)); });
}

} // namespace

EMSCRIPTEN_BINDINGS(transfer)
{
    using emscripten::function;
    // Every call but transferWords and longestPasteText takes the page's session as its first
    // argument.
    function("transferWords", &TransferWords);
    function("longestPasteText", &LongestPasteText);
    function("copyMatrix", &CopyMatrixJs);
    function("copyProduct", &CopyProductJs);
    function("copyStepLog", &CopyStepLogJs);
    function("pasteTarget", &PasteTargetJs);
    function("pasteMatrix", &PasteMatrixJs);
    function("clipboardRefused", &ClipboardRefusedJs);
}

} // namespace brevanta::web
