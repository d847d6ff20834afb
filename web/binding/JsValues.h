#pragma once

#include "web/binding/PageSession.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta::web {

// The page session's answers as plain JavaScript values, shared by every
// feature's binding, so that an outcome or a grid reads the same from each.

emscripten::val Strings(const std::vector<std::string>& texts);
emscripten::val ToJs(const Outcome& outcome);
emscripten::val ToJs(const std::optional<CellMark>& mark);
emscripten::val ToJs(const GridView& grid);
// Sets a control's caption on `object` as a dialog of the page shows it:
// "caption" without the desktop's "&", and "before", "key" and "after",
// the caption taken apart at the character Alt takes the focus to
// (SplitMnemonic).
void SetCaptionParts(emscripten::val& object, std::string_view caption);

// Any call from the page: what it throws is handed back as an outcome, as
// for the session's handlers, and never leaves as a JavaScript exception.
template <typename Call>
emscripten::val Guarded(Call&& call)
{
    try {
        return call();
    } catch (...) {
        return ToJs(FailedOutcome());
    }
}

// A read that answers null for a name the window does not have, or when
// there is no memory left to answer.
template <typename Call>
emscripten::val Read(Call&& read)
{
    try {
        return read();
    } catch (...) {
        return emscripten::val::null();
    }
}

} // namespace brevanta::web
