// The characters of the program's codes and their check character, shared by
// every kind of code so that they all read alike.
#include "workbench/CodeCharacters.h"

#include "workbench/CharacterNames.h"

#include <optional>

namespace brevanta {

namespace {

constexpr std::uint64_t kBase = kCodeAlphabet.size(); // 31, a prime

// With n characters before it, the check character weighs 1 and character i
// (from 0) weighs n + 1 - i: all different and none a multiple of 31, as
// long as n stays below 30. So a sum of weight times value that is 0
// modulo 31 changes when one value changes (by less than 31) or when two
// different values swap places.
constexpr std::uint64_t Weight(std::size_t position, std::size_t payloadLength)
{
    return position == payloadLength ? 1 : payloadLength + 1 - position;
}

std::optional<std::uint8_t> ValueOf(char32_t ch)
{
    if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
    if (ch > 0x7F) return std::nullopt;
    const std::size_t at = kCodeAlphabet.find(static_cast<char>(ch));
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(at);
}

CodeCharacters::Fault FaultOf(const Utf8Character& ch)
{
    switch (ch.valid ? ch.code : 0) {
    case '0':
    case 'O':
    case 'o':
        return CodeCharacters::Fault::ZeroOrO;
    case '1':
    case 'I':
    case 'i':
    case 'L':
    case 'l':
        return CodeCharacters::Fault::OneIOrL;
    default:
        return CodeCharacters::Fault::Other;
    }
}

} // namespace

CodeCharacters ReadCodeCharacters(std::string_view code, std::size_t keep)
{
    // Copied from a board, a mail or a chat, a code brings white space along
    // that nobody can see.
    code = TrimmedInvisibleSpace(code);
    CodeCharacters read;
    if (code.empty()) {
        read.fault = CodeCharacters::Fault::Empty;
        return read;
    }
    // Counted in characters, as the user sees the code.
    for (std::string_view rest = code; !rest.empty(); ++read.count) {
        const Utf8Character ch = FirstCharacter(rest);
        const auto value = ch.valid ? ValueOf(ch.code) : std::nullopt;
        if (!value) {
            read.fault = FaultOf(ch);
            read.position = read.count + 1;
            // A character that shows is shown; one that does not is named,
            // or the user would look for a mistake in a code that looks right.
            read.named = CharacterInMessage(rest, ch);
            read.values.clear();
            return read;
        }
        if (read.values.size() < keep) read.values.push_back(*value);
        rest.remove_prefix(ch.size);
    }
    return read;
}

std::string EncodeCode(std::uint64_t payload, int payloadLength)
{
    const auto length = static_cast<std::size_t>(payloadLength);
    std::string code(length + 1, ' ');
    std::uint64_t sum = 0;
    for (std::size_t i = length; i-- > 0;) {
        const std::uint64_t value = payload % kBase;
        payload /= kBase;
        code[i] = kCodeAlphabet[value];
        sum += Weight(i, length) * value;
    }
    code[length] = kCodeAlphabet[(kBase - sum % kBase) % kBase];
    return code;
}

bool CheckCharacterFits(const std::vector<std::uint8_t>& values)
{
    if (values.empty()) return false;
    const std::size_t payloadLength = values.size() - 1;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) sum += Weight(i, payloadLength) * values[i];
    return sum % kBase == 0;
}

std::uint64_t CodePayload(const std::vector<std::uint8_t>& values)
{
    std::uint64_t payload = 0;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) payload = payload * kBase + values[i];
    return payload;
}

} // namespace brevanta
