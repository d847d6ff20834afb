// Characters that a message must name because the user cannot see them.
#include "workbench/CharacterNames.h"

#include "workbench/Words.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace brevanta {

namespace {

// One name for an inclusive range of code points, first to last; kNames must stay sorted by first,
// with no overlapping ranges, for the search in InvisibleName to find the right one.
struct Named {
    char32_t first;
    char32_t last;
    const char* name;
};

// Sorted by code point. Only characters that show as nothing, as blank
// space, or as the same thing as another: a visible character is shown as
// itself in quotes.
constexpr Named kNames[] = {
    {0x0009, 0x0009, N_("a tab")},
    {0x000A, 0x000A, N_("a line feed")},
    {0x000D, 0x000D, N_("a carriage return")},
    {0x0020, 0x0020, N_("a space")},
    {0x00A0, 0x00A0, N_("a no-break space")},
    {0x00AD, 0x00AD, N_("a soft hyphen")},
    {0x034F, 0x034F, N_("a combining grapheme joiner")},
    {0x061C, 0x061C, N_("an Arabic letter mark")},
    {0x115F, 0x1160, N_("a Hangul filler")},
    {0x1680, 0x1680, N_("an ogham space mark")},
    {0x180E, 0x180E, N_("a Mongolian vowel separator")},
    {0x2000, 0x2000, N_("an en quad")},
    {0x2001, 0x2001, N_("an em quad")},
    {0x2002, 0x2002, N_("an en space")},
    {0x2003, 0x2003, N_("an em space")},
    {0x2004, 0x2004, N_("a three-per-em space")},
    {0x2005, 0x2005, N_("a four-per-em space")},
    {0x2006, 0x2006, N_("a six-per-em space")},
    {0x2007, 0x2007, N_("a figure space")},
    {0x2008, 0x2008, N_("a punctuation space")},
    {0x2009, 0x2009, N_("a thin space")},
    {0x200A, 0x200A, N_("a hair space")},
    {0x200B, 0x200B, N_("a zero-width space")},
    {0x200C, 0x200C, N_("a zero-width non-joiner")},
    {0x200D, 0x200D, N_("a zero-width joiner")},
    {0x200E, 0x200E, N_("a left-to-right mark")},
    {0x200F, 0x200F, N_("a right-to-left mark")},
    {0x2028, 0x2028, N_("a line separator")},
    {0x2029, 0x2029, N_("a paragraph separator")},
    {0x202A, 0x202A, N_("a left-to-right embedding")},
    {0x202B, 0x202B, N_("a right-to-left embedding")},
    {0x202C, 0x202C, N_("a pop directional formatting")},
    {0x202D, 0x202D, N_("a left-to-right override")},
    {0x202E, 0x202E, N_("a right-to-left override")},
    {0x202F, 0x202F, N_("a narrow no-break space")},
    {0x205F, 0x205F, N_("a medium mathematical space")},
    {0x2060, 0x2060, N_("a word joiner")},
    {0x2061, 0x2061, N_("an invisible function application")},
    {0x2062, 0x2062, N_("an invisible times")},
    {0x2063, 0x2063, N_("an invisible separator")},
    {0x2064, 0x2064, N_("an invisible plus")},
    {0x2066, 0x2066, N_("a left-to-right isolate")},
    {0x2067, 0x2067, N_("a right-to-left isolate")},
    {0x2068, 0x2068, N_("a first strong isolate")},
    {0x2069, 0x2069, N_("a pop directional isolate")},
    {0x206A, 0x206F, N_("a formatting character")},
    {0x3000, 0x3000, N_("an ideographic space")},
    {0x3164, 0x3164, N_("a Hangul filler")},
    {0xFE00, 0xFE0F, N_("a variation selector")},
    {0xFEFF, 0xFEFF, N_("a byte order mark")},
    {0xFFA0, 0xFFA0, N_("a Hangul filler")},
    {0xFFF9, 0xFFFB, N_("an interlinear annotation character")},
    {0x1D173, 0x1D17A, N_("a musical formatting character")},
    {0xE0001, 0xE0001, N_("a language tag")},
    {0xE0020, 0xE007F, N_("a tag character")},
    {0xE0100, 0xE01EF, N_("a variation selector")},
};

// "%04X" pads to at least four hex digits, so 0x9 gives "U+0009" and 0x1D173 gives "U+1D173";
// sixteen bytes hold even eight digits with "U+" and the NUL.
std::string CodeOf(char32_t code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

// The C0 controls, DEL and the C1 controls; tab, line feed and carriage return never reach this
// test in InvisibleName, because kNames names them first.
bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

// On any error the answer is the lead byte as code, size 1 and not valid, so a caller that steps
// by size always moves on by one byte and never stalls.
Utf8Character FirstCharacter(std::string_view text)
{
    if (text.empty()) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t size = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and leads from 0xF5 up would pass
    // U+10FFFF, so they fall to the invalid branch. E2 80 8B decodes as 0x2, then 0x80, then
    // 0x200B, with size 3.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        code = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        code = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        code = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return {lead, 1, false};
    }
    // A sequence cut short by the end of the text is reported as its lone lead byte.
    if (text.size() < size) return {lead, 1, false};
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return {lead, 1, false};
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    // Overlong forms, UTF-16 surrogates and code points past Unicode's end
    // are not UTF-8.
    if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {lead, 1, false};
    return {code, size, true};
}

// upper_bound finds the first range starting past code, so the range just before it is the only
// one that can hold it. For 0xFE05 that is {0xFE00, 0xFE0F}, giving "a variation selector
// (U+FE05)". A visible character gives "", which callers test for.
std::string InvisibleName(char32_t code)
{
    const auto named = std::upper_bound(std::begin(kNames), std::end(kNames), code,
                                        [](char32_t c, const Named& n) { return c < n.first; });
    if (named != std::begin(kNames)) {
        const Named& candidate = *std::prev(named);
        if (code <= candidate.last) {
            if (code == 0x20) return Tr(candidate.name); // seen often enough to need no number
            // TRANSLATORS: a character's name and its number, "a tab (U+0009)".
            return Format(Tr("%1 (%2)"), Tr(candidate.name), CodeOf(code));
        }
    }
    // A control character without a name of its own, 0x07, gives "a control character (U+0007)".
    if (IsControl(code)) return Format(Tr("a control character (%1)"), CodeOf(code));
    return {};
}

// The characters that TrimmedInvisibleSpace may strip. 0x0B, 0x0C and 0x85 have no entry in
// kNames, so InvisibleName names them as control characters.
bool IsInvisibleSpace(char32_t code)
{
    switch (code) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0x200B:
    case 0x2060:
    case 0xFEFF:
        return true;
    default:
        return code >= 0x2000 && code <= 0x200A;
    }
}

std::string_view TrimmedInvisibleSpace(std::string_view text)
{
    while (!text.empty()) {
        const Utf8Character ch = FirstCharacter(text);
        if (!ch.valid || !IsInvisibleSpace(ch.code)) break;
        text.remove_prefix(ch.size);
    }
    // From the end: a character starts at the last byte that is not a
    // continuation byte, at most four bytes back.
    while (!text.empty()) {
        // Steps back over at most three continuation bytes. For a text ending in E3 80 80, start
        // lands on E3, three bytes from the end, and that U+3000 is removed.
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0u) == 0x80u)
            --start;
        const Utf8Character ch = FirstCharacter(text.substr(start));
        // A character must end exactly at the text's end; stray continuation bytes there stop the
        // trimming instead of cutting a character in two.
        if (!ch.valid || start + ch.size != text.size() || !IsInvisibleSpace(ch.code)) break;
        text.remove_suffix(ch.size);
    }
    return text;
}

// Plain spaces are passed over, being too common to report. An invalid byte is reported as soon as
// it comes, ahead of anything after it.
std::string FirstInvisibleName(std::string_view text)
{
    while (!text.empty()) {
        const Utf8Character ch = FirstCharacter(text);
        if (!ch.valid) return CharacterInMessage(text, ch);
        if (ch.code != 0x20) {
            std::string name = InvisibleName(ch.code);
            if (!name.empty()) return name;
        }
        text.remove_prefix(ch.size);
    }
    return {};
}

// Named characters that are not spaces, and the three zero-width ones, become "<U+XXXX>", so "a",
// U+200B, "b" gives "a<U+200B>b". Tabs, other spaces and invalid bytes are copied as they are, one
// byte at a time for an invalid one.
std::string WithHiddenCharactersShown(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        const Utf8Character ch = FirstCharacter(text);
        const bool zeroWidth = ch.code == 0x200B || ch.code == 0x2060 || ch.code == 0xFEFF;
        const bool hidden = ch.valid && !InvisibleName(ch.code).empty() && (zeroWidth || !IsInvisibleSpace(ch.code));
        if (hidden) out += "<" + CodeOf(ch.code) + ">";
        else out += text.substr(0, ch.size);
        text.remove_prefix(ch.size);
    }
    return out;
}

std::string CharacterInMessage(std::string_view text, const Utf8Character& ch)
{
    if (!ch.valid) {
        // For an invalid character the code is its lead byte, below 0x100, so "0x%02X" gives at
        // most "0xFF" and fits the buffer.
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned>(ch.code));
        return Format(Tr("a byte that is not UTF-8 (%1)"), buffer);
    }
    std::string name = InvisibleName(ch.code);
    if (!name.empty()) return name;
    // TRANSLATORS: a character quoted as it is, in a message about it.
    return Format(Tr("\"%1\""), text.substr(0, ch.size));
}

} // namespace brevanta
