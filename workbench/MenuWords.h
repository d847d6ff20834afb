#pragma once

#include "workbench/Words.h"

#include <string>
#include <string_view>

namespace brevanta {

// The page's own menu: the caption of the button that opens it, and the
// shortcuts its entries show, written as the desktop's menus write them.

// The menu button's caption and the menu's accessible name.
inline constexpr std::string_view kMenuCaption = N_("Menu");

// A shortcut as a menu shows it, in the language of the run: "Ctrl+Shift+C",
// "Strg+Umschalt+C". `keys` names it as the ARIA attribute aria-keyshortcuts
// does: the modifiers Control, Shift, Alt and Meta, then the key, as the
// browser's KeyboardEvent.key gives it ("c", "F10", "Delete"), joined by
// "+". Keys are named as the desktop names them (a letter in capitals,
// "Del" for Delete); a key the desktop has no name for is written as given.
std::string ShortcutText(std::string_view keys);

} // namespace brevanta
