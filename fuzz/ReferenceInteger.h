#pragma once

// A second reading of integer texts and a second way of writing numbers,
// written apart from the program's own so that the fuzz targets can tell
// when the program is wrong. It is kept deliberately plain: it looks at the
// digits as text, drops leading zeros and refuses anything with more
// significant digits than the widest value of the form could have, so the
// number it finally computes in 64 bits can never overflow.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevanta_fuzz {

inline constexpr std::int64_t kIntMin = -2147483648LL;
inline constexpr std::int64_t kIntMax = 2147483647LL;

inline bool InIntRange(std::int64_t v)
{
    return v >= kIntMin && v <= kIntMax;
}

// The value of a hexadecimal digit of either case, or -1.
inline int ReferenceHexDigit(char ch)
{
    static constexpr std::string_view kLower = "0123456789abcdef";
    static constexpr std::string_view kUpper = "0123456789ABCDEF";
    if (const auto i = kLower.find(ch); i != std::string_view::npos) return static_cast<int>(i);
    if (const auto i = kUpper.find(ch); i != std::string_view::npos) return static_cast<int>(i);
    return -1;
}

inline bool ReferenceDecimalDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Spaces (only ' '), then either [+-]?[0-9]+ in -2147483648..2147483647 or
// '$' followed by hex digits whose value fits in 32 bits, read as a two's
// complement pattern. Nothing may follow. Everything else has no value.
inline std::optional<std::int64_t> ReferenceIntegerValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view rest = text.substr(i);

    if (!rest.empty() && rest[0] == '$') {
        std::string_view digits = rest.substr(1);
        if (digits.empty()) return std::nullopt;
        for (char ch : digits)
            if (ReferenceHexDigit(ch) < 0) return std::nullopt;
        while (!digits.empty() && digits[0] == '0') digits.remove_prefix(1);
        if (digits.size() > 8) return std::nullopt; // more than 32 bits
        std::int64_t pattern = 0;
        for (char ch : digits) pattern = pattern * 16 + ReferenceHexDigit(ch);
        return pattern >= 0x80000000LL ? pattern - 0x100000000LL : pattern;
    }

    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) return std::nullopt;
    for (char ch : rest)
        if (!ReferenceDecimalDigit(ch)) return std::nullopt;
    while (!rest.empty() && rest[0] == '0') rest.remove_prefix(1);
    if (rest.size() > 10) return std::nullopt; // beyond 2147483648 in any case
    std::int64_t magnitude = 0;
    for (char ch : rest) magnitude = magnitude * 10 + (ch - '0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!InIntRange(value)) return std::nullopt;
    return value;
}

// Plain decimal: '-' for negatives, no '+', no leading zeros, no grouping.
inline std::string ReferenceDecimal(std::int64_t value)
{
    const bool negative = value < 0;
    // The magnitude of any value we write fits easily in unsigned 64 bits.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

// What converting a text that is not an integer must report, byte for byte.
inline std::string ReferenceNotAnIntegerMessage(std::string_view text)
{
    std::string message = "'";
    message.append(text.data(), text.size());
    message += "' is not a valid integer value";
    return message;
}

} // namespace brevanta_fuzz
