#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevanta {

// One character at the front of a UTF-8 text: its code point and how many
// bytes it takes. A byte that starts no valid sequence is a character of
// its own, one byte long, with `valid` false.
struct Utf8Character {
    char32_t code = 0;
    std::size_t size = 0;
    bool valid = false;
};
Utf8Character FirstCharacter(std::string_view text);

// The name of a character that does not show as itself on screen (a
// space, a control or format character, a mark that only steers the
// direction of text), as a message must name it so that the user can see
// what is there: "a zero-width space (U+200B)", "a right-to-left mark
// (U+200F)". Empty for a character that shows as itself.
std::string InvisibleName(char32_t code);

// White space a person cannot tell from nothing at the edge of a copied
// text: the ordinary spaces and line ends, the no-break and the other
// Unicode spaces, and the zero-width space, word joiner and byte order mark.
bool IsInvisibleSpace(char32_t code);

// The text with such white space taken off both ends.
std::string_view TrimmedInvisibleSpace(std::string_view text);

// The first character of the text that InvisibleName names, as the name,
// skipping the ordinary space; a byte that is not UTF-8 is named too
// ("a byte that is not UTF-8 (0xFF)"). Empty when there is none.
std::string FirstInvisibleName(std::string_view text);

// The text as a message may quote it: each character that takes no room
// or steers the direction of the text (a zero-width space, a right-to-left
// mark or override, a control character) written as "<U+200F>". Quoted as
// it is, such a character would hide, or turn the message around it.
std::string WithHiddenCharactersShown(std::string_view text);

// A character as a message names it: an invisible one by InvisibleName, a
// byte that is not UTF-8 by its value, any other in double quotes ("é").
std::string CharacterInMessage(std::string_view text, const Utf8Character& ch);

} // namespace brevanta
