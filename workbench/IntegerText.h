#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevanta {

// Text to number: leading spaces (the space character only), then either an
// optional sign and decimal digits within the 32-bit signed range, or "$" and
// hexadecimal digits of either case whose value fits in 32 bits, read as a
// two's-complement pattern ("$FFFFFFFF" is -1). Nothing may follow.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, but a text that is not an integer throws EConvertError with
// the message "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The message StrToInt throws for text.
std::string NotAnIntegerMessage(std::string_view text);

// Number to text: plain decimal, "-" for negatives, no "+", no leading zeros,
// no grouping.
std::string IntToStr(std::int32_t value);

// Appends the decimal form of value to out, without a temporary string.
void AppendInt(std::string& out, std::int32_t value);

} // namespace brevanta
