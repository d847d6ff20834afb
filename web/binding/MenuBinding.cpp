// The page's menu for JavaScript: the words of its button and the
// shortcuts its entries show, in the language in use. Declared in
// web/page/brevanta-core.d.ts, section "The menu".
#include "workbench/MenuWords.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace brevanta::web {

namespace {

using emscripten::val;

val MenuWords()
{
    try {
        val words = val::object();
        words.set("caption", std::string(Tr(kMenuCaption)));
        return words;
    } catch (...) {
        return val::null();
    }
}

std::string MenuShortcutText(const std::string& keys)
{
    try {
        return ShortcutText(keys);
    } catch (...) {
        // No memory left to name the keys: the menu shows none.
        return {};
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(menu)
{
    emscripten::function("menuWords", &MenuWords);
    emscripten::function("shortcutText", &MenuShortcutText);
}

} // namespace brevanta::web
