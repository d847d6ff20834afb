// Undo and Redo for JavaScript: the workbench's one history over the
// page's session. Declared in web/page/brevanta-core.d.ts, section "Undo
// and redo".
#include "web/binding/HistorySession.h"
#include "web/binding/JsValues.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace brevanta::web {

namespace {

using emscripten::val;

// null when the history cannot be built.
val StartHistory(PageSession& session)
{
    try {
        return val(std::make_unique<HistorySession>(session));
    } catch (...) {
        return val::null();
    }
}

// Undo and Redo go through Guarded, since they change the work.
val Undo(HistorySession& history)
{
    return Guarded([&] { return ToJs(history.Undo()); });
}

val Redo(HistorySession& history)
{
    return Guarded([&] { return ToJs(history.Redo()); });
}

// The captions are read through Read.
val UndoCaption(const HistorySession& history)
{
    return Read([&] { return val(history.UndoCaption()); });
}

val RedoCaption(const HistorySession& history)
{
    return Read([&] { return val(history.RedoCaption()); });
}

// CanUndo and CanRedo are called directly and answer a plain bool.
bool CanUndo(const HistorySession& history)
{
    return history.CanUndo();
}

bool CanRedo(const HistorySession& history)
{
    return history.CanRedo();
}

} // namespace

// Binds the helpers as methods of the JavaScript class HistorySession, and startHistory as a free
// function that makes one.
EMSCRIPTEN_BINDINGS(history)
{
    using namespace emscripten;
    class_<HistorySession>("HistorySession")
        .function("undo", &Undo)
        .function("redo", &Redo)
        .function("undoCaption", &UndoCaption)
        .function("redoCaption", &RedoCaption)
        .function("canUndo", &CanUndo)
        .function("canRedo", &CanRedo);
    function("startHistory", &StartHistory);
}

} // namespace brevanta::web
