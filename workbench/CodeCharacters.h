#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// The characters of the codes a teacher writes on the board (task codes,
// sheet codes): the digits and capital letters that are not easily taken for
// others (no 0 and O, no 1, I and L). 31 of them, a prime, which is what
// lets a single check character catch every slip of one character and
// every swap of two.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// A code's characters as read, before anything is said about its length or
// its check character. Each kind of code words its own messages from this.
struct CodeCharacters {
    enum class Fault {
        None,
        Empty, // nothing but white space
        ZeroOrO, // a 0 or an O (either case)
        OneIOrL, // a 1, an I or an L (either case)
        Other, // any other character the codes do not use
    };
    Fault fault = Fault::None;
    // How many characters the code has, when it has no fault.
    std::size_t count = 0;
    // The values of its first characters (at most as many as were asked
    // for), each an index into kCodeAlphabet.
    std::vector<std::uint8_t> values;
    // A refused character: its place, counted from 1 as the user counts, and
    // its name for a message: in double quotes when it shows ("\"-\""), by
    // name when it does not ("a zero-width space (U+200B)").
    std::size_t position = 0;
    std::string named;
    bool NamedShows() const { return !named.empty() && named.front() == '"'; }
};

// Reads a code of either case; the white space around it, the no-break and
// zero-width kinds included, is no part of it. Stops at the first character
// the codes do not use. Keeps the values of at most `keep` characters, so
// that a pasted book costs no more memory than a code.
CodeCharacters ReadCodeCharacters(std::string_view code, std::size_t keep);

// The code of `payload`, which must be below 31 to the power
// `payloadLength`: that many characters of kCodeAlphabet, most significant
// first, then the check character. `payloadLength` is at most 29.
std::string EncodeCode(std::uint64_t payload, int payloadLength);

// Whether the check character (the last value) fits the others.
bool CheckCharacterFits(const std::vector<std::uint8_t>& values);

// The number the values before the check character stand for.
std::uint64_t CodePayload(const std::vector<std::uint8_t>& values);

// 31 to the power `exponent`: how many payloads that many characters hold.
constexpr std::uint64_t CodePayloads(int exponent)
{
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i) result *= kCodeAlphabet.size();
    return result;
}

} // namespace brevanta
