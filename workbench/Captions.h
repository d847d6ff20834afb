#pragma once

#include "workbench/Words.h"

#include <span>
#include <string>
#include <string_view>

namespace brevanta {

// What a control of the main or the About window shows, and what a screen
// reader hears of it beyond that, by the control's name. Both front ends,
// the desktop's windows and the page, take these words from here, so that
// each is translated once and a screen reader user hears the same control
// by the same name on either.
//
// A control's accessible name is its caption where it has one; `name` is
// given only to controls that show no text of their own (grids, boxes, the
// log, the panel and its brackets, the picture). What a control is about
// goes into its description.
struct ControlWords {
    std::string_view control; // the control's name: "butGo"
    std::string_view caption; // the text it shows, "" for none
    std::string_view name; // its accessible name where the caption does not say it, "" for none
    std::string_view description; // "" for none
};

// The main window (Form1 itself first, for its title) and the About window
// (Form2 first), in the order the windows create their controls. The texts
// are marked and still in English: WordsOf looks them up.
std::span<const ControlWords> MainWindowWords();
std::span<const ControlWords> AboutWindowWords();

// A control's words in the language of the run: "" where it has none of a
// kind. The About window's title, "Brevanta %1", takes the version.
struct ShownWords {
    std::string caption;
    std::string name;
    std::string description;
};
ShownWords WordsOf(const ControlWords& words);
// The words of the control named `control` in `window`; throws
// std::out_of_range for a name the window does not have.
ShownWords WordsOf(std::span<const ControlWords> window, std::string_view control);

// A caption as the desktop writes it, with "&" before the character that
// Alt takes the focus to ("&New sheet", "Ö&ffnen"; "&&" shows one "&"),
// taken apart for a front end that marks that character itself: the text
// before it, the character and the text after it. A caption without one
// has it all in `before`.
struct Mnemonic {
    std::string before;
    std::string key; // one character, "" for none
    std::string after;
    // The caption as shown, without the marks.
    std::string Text() const { return before + key + after; }
};
Mnemonic SplitMnemonic(std::string_view caption);

// The About window read whole as it opens, the way a screen reader is
// given it: its name and version, author, purpose and date as sentences.
std::string AboutWindowDescription();

// The program's version, "1.0", from the build.
std::string_view ProgramVersion();

} // namespace brevanta
