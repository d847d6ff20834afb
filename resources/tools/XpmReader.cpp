// Reads the XPM pictures the program's icon is drawn in. Only what those
// sources need is accepted, and everything else is refused with a message
// that names the fault: a stray colour outside the 16-colour palette would
// otherwise be rounded silently into the icon.
#include "IndexedImage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace icontools {
namespace {

// Every refusal of the reader goes through here as a std::runtime_error carrying the message.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// The C string literals of the file in order; comments are skipped.
std::vector<std::string> stringLiterals(const std::string& text)
{
    std::vector<std::string> strings;
    std::size_t i = 0;
    // Block comments, line comments and strings are recognised at each position; everything else,
    // such as the C declaration and the commas, is skipped one byte at a time.
    while (i < text.size()) {
        if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string::npos)
                fail("unterminated comment");
            i = end + 2;
        } else if (text.compare(i, 2, "//") == 0) {
            // A line comment with no newline after it sets i to npos, which ends the loop.
            i = text.find('\n', i);
        } else if (text[i] == '"') {
            std::string s;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Backslashes and newlines inside a literal are refused rather than interpreted,
                // so a literal's content is exactly the bytes between its quotes.
                if (text[i] == '\\')
                    fail("escape sequences in strings are not supported");
                if (text[i] == '\n')
                    fail("unterminated string");
                s += text[i];
            }
            if (i >= text.size())
                fail("unterminated string");
            ++i;
            strings.push_back(std::move(s));
        } else {
            ++i;
        }
    }
    return strings;
}

// Returns the value 0 to 15 of a hexadecimal digit in either case, or -1 for anything else.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Palette index of a colour written as "None" or "#RRGGBB".
int paletteIndex(const std::string& key, const std::string& colour)
{
    // "None" is matched in any case and marks the key as transparent.
    if (equalsIgnoringCase(colour, "None"))
        return kTransparent;
    const std::string where = "colour \"" + colour + "\" of key \"" + key + "\"";
    // For example "#C0C0C0" splits into C0, C0 and C0, which is 192 each, and is found at index 7
    // of the palette; "#C0C0C1" parses but matches no entry and is refused.
    if (colour.size() != 7 || colour[0] != '#')
        fail(where + " is neither None nor #RRGGBB");
    int rgb[3];
    for (int c = 0; c < 3; ++c) {
        const int hi = hexDigit(colour[1 + 2 * c]);
        const int lo = hexDigit(colour[2 + 2 * c]);
        if (hi < 0 || lo < 0)
            fail(where + " is neither None nor #RRGGBB");
        rgb[c] = hi * 16 + lo;
    }
    for (std::size_t i = 0; i < kPalette16.size(); ++i) {
        if (kPalette16[i].r == rgb[0] && kPalette16[i].g == rgb[1] && kPalette16[i].b == rgb[2])
            return static_cast<int>(i);
    }
    // fail never returns, so no value is needed after the loop.
    fail(where + " is not in the standard 16-colour palette");
}

bool isContextKey(const std::string& word)
{
    return word == "c" || word == "m" || word == "g" || word == "g4" || word == "s";
}

// The colour given for the "c" (colour display) context of one colour line.
std::string colourContext(const std::string& key, const std::string& rest)
{
    std::istringstream words(rest);
    std::map<std::string, std::string> contexts;
    std::string context, word;
    while (words >> word) {
        // A context word starts a new context only once the current one has a value: "s border c
        // #FF0000" gives s the value border and c the value #FF0000, while in "c m #000000" the m
        // becomes part of c's value.
        if (isContextKey(word) && (context.empty() || !contexts[context].empty())) {
            context = word;
            // Creates the entry empty, so a context with no words stays empty and the check below
            // catches a c without a colour.
            contexts[context];
        } else if (context.empty()) {
            fail("colour line of key \"" + key + "\" does not start with a context such as c");
        } else {
            std::string& value = contexts[context];
            // Values of several words are joined again with single spaces.
            value += (value.empty() ? "" : " ") + word;
        }
    }
    const auto c = contexts.find("c");
    if (c == contexts.end() || c->second.empty())
        fail("key \"" + key + "\" has no colour (c) entry");
    return c->second;
}

} // namespace

IndexedImage readXpm(const std::string& text)
{
    // The file must begin with this exact marker, with nothing before it.
    if (text.compare(0, 9, "/* XPM */") != 0)
        fail("not an XPM file (it must begin with /* XPM */)");

    const std::vector<std::string> strings = stringLiterals(text);
    if (strings.empty())
        fail("no values line");

    std::istringstream values(strings[0]);
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    if (!(values >> width >> height >> colours >> charsPerPixel))
        fail("values line \"" + strings[0] + "\" does not give width, height, colours and characters per pixel");
    std::string extra;
    bool extensions = false;
    // The remaining words are scanned only for XPMEXT, which allows extra strings after the pixel
    // rows.
    while (values >> extra)
        extensions = extensions || extra == "XPMEXT";
    if (width < 1 || width > 256 || height < 1 || height > 256)
        fail("size " + std::to_string(width) + " x " + std::to_string(height) + " is outside 1 to 256 pixels");
    if (colours < 1 || charsPerPixel < 1 || charsPerPixel > 4)
        fail("values line \"" + strings[0] + "\" has an unusable colour count or characters per pixel");

    const std::size_t cpp = static_cast<std::size_t>(charsPerPixel);
    // The strings are the values line, then the colour lines, then the pixel rows; with 16 colours
    // the first pixel row is string 17.
    const std::size_t firstRow = 1 + static_cast<std::size_t>(colours);
    if (strings.size() < firstRow)
        fail("expected " + std::to_string(colours) + " colour lines, found " + std::to_string(strings.size() - 1));

    std::map<std::string, int> keys;
    for (std::size_t i = 1; i < firstRow; ++i) {
        const std::string& line = strings[i];
        // The key is the first cpp characters, and the line must hold more after it for the
        // contexts.
        if (line.size() <= cpp)
            fail("colour line \"" + line + "\" is too short");
        const std::string key = line.substr(0, cpp);
        if (keys.count(key) != 0)
            fail("key \"" + key + "\" is defined twice");
        keys[key] = paletteIndex(key, colourContext(key, line.substr(cpp)));
    }

    const std::size_t rows = strings.size() - firstRow;
    // Fewer rows than the height are refused; more are allowed only when extensions were declared,
    // and the extra strings are then ignored.
    if (rows < static_cast<std::size_t>(height) || (rows > static_cast<std::size_t>(height) && !extensions))
        fail("expected " + std::to_string(height) + " pixel rows, found " + std::to_string(rows));

    IndexedImage image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::string& row = strings[firstRow + static_cast<std::size_t>(y)];
        // Each row must have exactly width × cpp characters; with width 16 and 2 characters per
        // pixel, 32.
        if (row.size() != static_cast<std::size_t>(width) * cpp)
            fail("pixel row " + std::to_string(y + 1) + " has " + std::to_string(row.size()) + " characters, expected "
                 + std::to_string(static_cast<std::size_t>(width) * cpp));
        // Each cpp-character slice is looked up among the keys, and pixels are pushed row by row
        // from the top, the order IndexedImage::at reads them in.
        for (std::size_t x = 0; x < row.size(); x += cpp) {
            const auto key = keys.find(row.substr(x, cpp));
            if (key == keys.end())
                fail("pixel row " + std::to_string(y + 1) + " uses the undefined key \"" + row.substr(x, cpp) + "\"");
            image.pixels.push_back(key->second);
        }
    }
    return image;
}

} // namespace icontools
