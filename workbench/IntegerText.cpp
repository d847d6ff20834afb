#include "workbench/IntegerText.h"
#include "workbench/Words.h"

#include "workbench/Exceptions.h"

#include <charconv>

namespace brevanta {

namespace {

int HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char ch : digits) {
        const int d = HexDigitValue(ch);
        if (d < 0) return std::nullopt;
        // Leading zeros keep the value at 0, so any number of them is fine;
        // a significant digit shifted out of the top means it does not fit.
        if (value > 0x0FFFFFFFu) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value); // two's-complement pattern
}

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // The magnitude of the most negative value is one more than the largest
    // positive one; count in unsigned 64 bits and stop as soon as it is past.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (const char ch : text) {
        // Anything below '0' wraps around to a large value: one test per character.
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(ch)) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        magnitude = magnitude * 10 + digit;
        if (magnitude > limit) return std::nullopt;
    }
    if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    return static_cast<std::int32_t>(magnitude);
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    const std::string_view rest = text.substr(start);
    if (!rest.empty() && rest.front() == '$') return ParseHex(rest.substr(1));
    return ParseDecimal(rest);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    return Format(Tr("'%1' is not a valid integer value"), text);
}

namespace {

// Kept out of StrToInt, so that the conversion the product runs for every
// factor does not set up for an exception it almost never throws.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowNotAnInteger(std::string_view text)
{
    throw EConvertError(NotAnIntegerMessage(text));
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = TryStrToInt(text)) return *value;
    ThrowNotAnInteger(text);
}

void AppendInt(std::string& out, std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string IntToStr(std::int32_t value)
{
    std::string text;
    AppendInt(text, value);
    return text;
}

} // namespace brevanta
