// Naming what the user cannot see, and taking it off the ends of a text.
#include "workbench/CharacterNames.h"

#include <gtest/gtest.h>

using namespace brevanta;

namespace {

// Each case pairs a code point with the exact phrase InvisibleName must give, and an empty string
// means the character shows and gets no name. The plain space is named without a U+ number while
// every other named one carries its own. A digit, an accented letter, a hyphen and an emoji must
// all come back empty.
TEST(CharacterNamesTest, NamesWhatDoesNotShowAndOnlyThat)
{
    const std::pair<char32_t, std::string> cases[] = {
        {U' ', "a space"},
        {U'\t', "a tab (U+0009)"},
        {0x00, "a control character (U+0000)"},
        {0x85, "a control character (U+0085)"},
        {0xA0, "a no-break space (U+00A0)"},
        {0x200B, "a zero-width space (U+200B)"},
        {0x200F, "a right-to-left mark (U+200F)"},
        {0x202E, "a right-to-left override (U+202E)"},
        {0xFEFF, "a byte order mark (U+FEFF)"},
        {0xE0041, "a tag character (U+E0041)"},
        {U'1', ""},
        {U'\u00e9', ""},
        {0x2010, ""}, // a hyphen shows
        {0x1F600, ""},
    };
    // The code is streamed as an unsigned number, so a failing case prints the code point rather
    // than a raw char32_t.
    for (const auto& [code, name] : cases) EXPECT_EQ(InvisibleName(code), name) << static_cast<unsigned>(code);
}

// FirstCharacter reads only the leading character of a text and reports its code, its length in
// bytes and whether it was well-formed UTF-8.
TEST(CharacterNamesTest, ReadsUtf8StrictlyOneCharacterAtATime)
{
    struct Case {
        std::string text;
        Utf8Character expected;
    };
    // Every malformed start is expected to give the first byte itself as the code, a size of 1 and
    // valid false, so a caller can step one byte and go on. An empty text gives code 0, size 0,
    // not valid. A literal is split where a hex escape would otherwise swallow the letters after
    // it.
    const Case cases[] = {
        {"", {0, 0, false}},
        {"a", {U'a', 1, true}},
        {"\xc3\xa9x", {0xE9, 2, true}},
        {"\xe2\x80\x8f", {0x200F, 3, true}},
        {"\xf0\x9f\x98\x80", {0x1F600, 4, true}},
        {"\xc0\x81", {0xC0, 1, false}}, // an overlong "A"
        {"\xe0\x80\x80", {0xE0, 1, false}}, // an overlong NUL
        {"\xed\xa0\x80", {0xED, 1, false}}, // a UTF-16 surrogate
        {"\xf4\x90\x80\x80", {0xF4, 1, false}}, // beyond U+10FFFF
        {"\xe2\x80", {0xE2, 1, false}}, // cut short
        {"\xe2"
         "ab",
         {0xE2, 1, false}},
        {"\x80", {0x80, 1, false}},
    };
    // Each of the three fields is checked on its own, so a failure shows which one differs.
    for (const Case& c : cases) {
        const Utf8Character ch = FirstCharacter(c.text);
        EXPECT_EQ(ch.code, c.expected.code) << c.text;
        EXPECT_EQ(ch.size, c.expected.size) << c.text;
        EXPECT_EQ(ch.valid, c.expected.valid) << c.text;
    }
}

// Only the two ends are trimmed: the space inside "a b" stays, and a right-to-left mark is kept so
// it can still be named. The later cases end in bytes that stand alone or close another character,
// and they must not be read as the tail of a multi-byte space. In the last case only the trailing
// ASCII space goes.
TEST(CharacterNamesTest, TrimsInvisibleSpaceFromBothEndsOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {" \t\r\n", ""},
        {"\xc2\xa0"
         "ab\xc2\xa0",
         "ab"},
        {"\xe2\x80\x8b"
         "a b\xe2\x80\x8b\xef\xbb\xbf",
         "a b"},
        {"\xe3\x80\x80"
         "a\xe2\x80\xaf",
         "a"},
        // A right-to-left mark is no space: it stays, to be named.
        {"\xe2\x80\x8f"
         "a",
         "\xe2\x80\x8f"
         "a"},
        // The ends of other characters are not taken for spaces.
        {"a\xc3\xa9", "a\xc3\xa9"},
        {"a\xa0", "a\xa0"},
        {"a\x8b", "a\x8b"},
        {"\x80\x80\x80 ", "\x80\x80\x80"},
    };
    // The input text is printed with a failure to identify the case.
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimmedInvisibleSpace(text), trimmed) << text;
}

// The ordinary space after "1" is skipped, and the mark after it is reported. The zero-width space
// later in the text is not, because only the first invisible character is named. A byte that is
// not UTF-8 gets its own phrase with its hex value.
TEST(CharacterNamesTest, FirstInvisibleSkipsOrdinarySpaces)
{
    EXPECT_EQ(FirstInvisibleName("1 2"), "");
    EXPECT_EQ(FirstInvisibleName("1 \xe2\x80\x8f"
                                 "2\xe2\x80\x8b"),
              "a right-to-left mark (U+200F)");
    EXPECT_EQ(FirstInvisibleName("1\xff"), "a byte that is not UTF-8 (0xFF)");
    // Each invisible character that has a name becomes a <U+XXXX> tag, including the control
    // character 0x01. The two-byte space that trimming removes, the tab and the stray 0xFF byte
    // are left exactly as they were.
    EXPECT_EQ(WithHiddenCharactersShown("\xe2\x80\x8f"
                                        "1\xc2\xa0"
                                        "2\xe2\x80\x8b\t\xe2\x80\xae\x01\xff"),
              "<U+200F>1\xc2\xa0"
              "2<U+200B>\t<U+202E><U+0001>\xff");
    // The quoted text is exactly the bytes FirstCharacter counted, two here, and the "!" after
    // them stays out.
    EXPECT_EQ(CharacterInMessage("\xc3\xa9!", FirstCharacter("\xc3\xa9!")), "\"\xc3\xa9\"");
}

} // namespace
