/*
 * Pins down how StrToInt and TryStrToInt read text as a 32-bit integer, how IntToStr writes one
 * back, and when ErrorReportText adds a full stop to a message. Each accepted text must give the
 * same value from both readers. Each refused text must give std::nullopt from TryStrToInt and make
 * StrToInt throw EConvertError, whose message quotes the text. Spaces may come before the sign or
 * '$', and nothing may follow the digits. A '$' prefix reads hex digits as the raw 32 bits of the
 * value.
 */
#include "workbench/IntegerText.h"
#include "workbench/ErrorReport.h"
#include "workbench/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

using namespace brevanta;

namespace {

// One text that must read, with the value both readers must return for it.
struct Accepted {
    std::string text;
    std::int32_t value;
};

class AcceptedText : public testing::TestWithParam<Accepted> { };

TEST_P(AcceptedText, ConvertsToItsValue)
{
    const auto& [text, value] = GetParam();
    // Both readers run on the same text, so the throwing form and the optional form must agree on
    // every accepted case.
    EXPECT_EQ(StrToInt(text), value);
    EXPECT_EQ(TryStrToInt(text), value);
}

// Leading zeros never count against the range, so '+0002147483647' still fits. Hex is case-blind
// and fills 32 bits as they stand: '$80000000' gives INT32_MIN and '$FFFFFFFF' gives -1. Zeros
// before the eighth significant digit, as in '$0000000000FFFFFFFF', are allowed.
INSTANTIATE_TEST_SUITE_P(
    IntegerText, AcceptedText,
    testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"-12", -12}, Accepted{"+3", 3}, Accepted{"007", 7},
                    Accepted{"-0", 0}, Accepted{"   42", 42}, Accepted{" -5", -5}, Accepted{"2147483647", 2147483647},
                    Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    Accepted{"+0002147483647", 2147483647}, Accepted{"$0", 0}, Accepted{"$ff", 255},
                    Accepted{"$FF", 255}, Accepted{"$aBc", 0xABC}, Accepted{"$7FFFFFFF", 2147483647},
                    Accepted{"$80000000", std::numeric_limits<std::int32_t>::min()}, Accepted{"$FFFFFFFF", -1},
                    Accepted{"$ffffffff", -1}, Accepted{"$0000000000FFFFFFFF", -1}, Accepted{"  $10", 16}));

class RejectedText : public testing::TestWithParam<std::string> { };

// The message wraps the text in single quotes exactly as given, untrimmed, so the empty text gives
// '' is not a valid integer value.
TEST_P(RejectedText, FailsWithTheTextInTheMessage)
{
    const std::string& text = GetParam();
    EXPECT_EQ(TryStrToInt(text), std::nullopt);
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// These texts are refused: trailing or inner blanks, and a tab even at the start; a sign with no
// digits, or two signs; decimals and exponents; values one past either 32-bit bound; a '$' with no
// digit, a bad digit or a ninth significant hex digit; any sign mixed with '$'; '0x'; grouping
// commas; a three-byte text with a NUL in the middle; and non-ASCII bytes.
INSTANTIATE_TEST_SUITE_P(IntegerText, RejectedText,
                         testing::Values("", " ", "-", "+", "--5", "+-5", "5-", "1-2", "5 ", " 5 ", "\t5", "5\n", "2.5",
                                         "1e3", "abc", "2147483648", "-2147483649", "99999999999999999999", "$", "$G",
                                         "$100000000", "$-1", "-$1", "+$1", "0x10", "$ 1", "1,000",
                                         std::string("1\0"
                                                     "2",
                                                     3),
                                         "\xC3\xA9", "<b>1</b>"));

TEST(IntegerText, NumberToTextIsPlainDecimal)
{
    // Non-negative values get no sign and no value gets padding. INT32_MIN is included because its
    // magnitude has no positive 32-bit counterpart.
    const std::pair<std::int32_t, const char*> cases[] = {{0, "0"},
                                                          {7, "7"},
                                                          {-21, "-21"},
                                                          {1000000, "1000000"},
                                                          {2147483647, "2147483647"},
                                                          {std::numeric_limits<std::int32_t>::min(), "-2147483648"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(IntToStr(value), text);
}

TEST(ErrorReport, AppendsAFullStopAfterCharactersThatSortAfterIt)
{
    // A '.' is added only when the last byte sorts after '.'. So '-' stays bare and '/' gets one,
    // while a trailing '.' or space is left as it is. The empty message stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Integer overflow in 65536 x 65536", "Integer overflow in 65536 x 65536."},
        {"ends with a full stop.", "ends with a full stop."},
        {"ends with a dash -", "ends with a dash -"}, // '-' sorts before '.'
        {"ends with a slash /", "ends with a slash /."}, // '/' sorts after '.'
        {"ends with a space ", "ends with a space "},
        {"caf\xC3\xA9", "caf\xC3\xA9."}, // non-ASCII sorts after '.'
        {"", ""}};
    for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorReportText(message), shown);
}

} // namespace
