// Feeds arbitrary bytes to the integer text conversions and holds them to a
// reading of the rules written apart from them (ReferenceInteger.h): every
// text is accepted with the right value or rejected with the exact message,
// and every accepted value is written back as plain decimal that reads back
// as itself.

#include "Escaped.h"
#include "ReferenceInteger.h"
#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using brevanta_fuzz::Escaped;
using brevanta_fuzz::ReferenceDecimal;
using brevanta_fuzz::ReferenceIntegerValue;
using brevanta_fuzz::ReferenceNotAnIntegerMessage;

[[noreturn]] void Fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "integer_text_fuzzer: for the text %s: %s\n", Escaped(text).c_str(), what.c_str());
    std::abort();
}

// IntToStr must write the reference's plain decimal, and that text must
// read back as the same value.
void CheckWrittenForm(std::string_view input, std::int32_t value)
{
    const std::string written = brevanta::IntToStr(value);
    if (written != ReferenceDecimal(value))
        Fail(input, "IntToStr(" + ReferenceDecimal(value) + ") wrote " + Escaped(written));
    const auto back = brevanta::TryStrToInt(written);
    if (!back || *back != value)
        Fail(input, "IntToStr(" + ReferenceDecimal(value) + ") does not read back through TryStrToInt");
}

void CheckText(std::string_view text)
{
    const auto expected = ReferenceIntegerValue(text);
    const auto tried = brevanta::TryStrToInt(text);

    if (expected) {
        if (!tried) Fail(text, "TryStrToInt rejects it; the value is " + ReferenceDecimal(*expected));
        if (*tried != *expected)
            Fail(text,
                 "TryStrToInt gives " + ReferenceDecimal(*tried) + ", the value is " + ReferenceDecimal(*expected));
        std::int32_t converted = 0;
        try {
            converted = brevanta::StrToInt(text);
        } catch (const std::exception& e) {
            Fail(text, std::string("StrToInt throws for an integer text: ") + e.what());
        }
        if (converted != *expected)
            Fail(text,
                 "StrToInt gives " + ReferenceDecimal(converted) + ", the value is " + ReferenceDecimal(*expected));
        CheckWrittenForm(text, converted);
        return;
    }

    if (tried) Fail(text, "TryStrToInt accepts it as " + ReferenceDecimal(*tried) + "; it is not an integer text");
    const std::string message = ReferenceNotAnIntegerMessage(text);
    try {
        const std::int32_t converted = brevanta::StrToInt(text);
        Fail(text, "StrToInt accepts it as " + ReferenceDecimal(converted));
    } catch (const brevanta::EConvertError& e) {
        if (e.Message() != message) Fail(text, "StrToInt's message is " + Escaped(e.Message()));
        // what() is a C string: it may only stop early at a NUL of the text.
        if (std::string_view(e.what()) != std::string_view(message).substr(0, message.find('\0')))
            Fail(text, "StrToInt's what() is " + Escaped(e.what()));
    } catch (const std::exception& e) {
        Fail(text, std::string("StrToInt throws something other than EConvertError: ") + e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckText(text);

    // The first four bytes as a number, so that every value gets written,
    // not only those that the texts above happen to spell.
    if (size >= 4) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        CheckWrittenForm(text, static_cast<std::int32_t>(bits));
    }
    return 0;
}
