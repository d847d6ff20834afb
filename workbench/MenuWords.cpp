// How the page's menu writes its shortcuts.
#include "workbench/MenuWords.h"

#include <array>
#include <utility>
#include <vector>

namespace brevanta {

namespace {

// The names of keys as the desktop's menus show them, so that a shortcut
// reads the same in either front end and in each language.
// TRANSLATORS: the names of keys in a shortcut such as "Ctrl+Shift+C", as the
// desktop's own menus name them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kKeyNames{{
    {"Control", N_("Ctrl")},
    {"Shift", N_("Shift")},
    {"Alt", N_("Alt")},
    {"Meta", N_("Meta")},
    {"Enter", N_("Enter")},
    {"Escape", N_("Esc")},
    {"Delete", N_("Del")},
    {"Insert", N_("Ins")},
    {"Home", N_("Home")},
    {"End", N_("End")},
    {"Backspace", N_("Backspace")},
    {"Tab", N_("Tab")},
    {" ", N_("Space")},
}};

std::string KeyName(std::string_view key)
{
    for (const auto& [browser, shown] : kKeyNames)
        if (key == browser) return std::string(Tr(shown));
    // A letter is written as on the key cap.
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return std::string(1, static_cast<char>(key[0] - 'a' + 'A'));
    return std::string(key);
}

} // namespace

std::string ShortcutText(std::string_view keys)
{
    std::vector<std::string_view> parts;
    // "+" joins the parts; a part's first character belongs to it even when
    // it is a "+", the key itself ("Control++").
    std::size_t start = 0;
    while (start < keys.size()) {
        std::size_t plus = keys.find('+', start + 1);
        if (plus == std::string_view::npos) plus = keys.size();
        parts.push_back(keys.substr(start, plus - start));
        start = plus + 1;
    }
    std::string text;
    for (const std::string_view part : parts) {
        if (!text.empty()) text += '+';
        text += KeyName(part);
    }
    return text;
}

} // namespace brevanta
