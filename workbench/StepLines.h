#pragma once

#include "workbench/Words.h"
#include "workbench/Workbench.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brevanta {

// The step log's own lines, written here and nowhere else: "Do it!" logs
// them, and recognising a worked product (copy, print) compares the log with
// them. One wording for both, so a rewording of the log cannot leave copy and
// print looking for lines that are no longer written.
//
// Rows and columns count from 0, as the log does. They are inline: "Do it!"
// builds some 1,700 lines for a 9 by 9 product, and a call into another
// file for each costs it a measurable share.

// The log's wordings in the language of the run. "Do it!" looks them up
// once and writes every line with them; the numbers go in as the program
// writes every number.
struct StepWords {
    std::string_view cellStart; // "Now at row %1, col %2"
    std::string_view total;     // "%1 added to total, which is now %2"
    std::string_view finished;  // "Finished cell!"

    static StepWords Current()
    {
        return {Tr(N_("Now at row %1, col %2")), Tr(N_("%1 added to total, which is now %2")),
                Tr(texts::kFinishedCell)};
    }
};

namespace detail {

// A line of up to three numbers (%1, %2, %3) in its wording, put together
// in a buffer on the stack and handed over as a string of its exact length:
// a single allocation per line. Each number stands once in a wording.
inline std::string LogLine(std::string_view pattern, std::int32_t first, std::int32_t second,
                           std::int32_t third = 0)
{
    // The longest decimal form of a 32-bit number: "-2147483648".
    constexpr std::size_t kMaxIntChars = 11;
    char buffer[256];
    if (pattern.size() + 3 * kMaxIntChars > sizeof buffer)
        return FormatList(pattern, {std::to_string(first), std::to_string(second), std::to_string(third)});
    char* end = buffer;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '3') {
            // The same plain decimal as IntToStr, written straight into the line.
            const std::int32_t value = next == '1' ? first : next == '2' ? second : third;
            end = std::to_chars(end, end + kMaxIntChars, value).ptr;
            ++i;
        } else {
            *end++ = pattern[i];
        }
    }
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
}

} // namespace detail

// "Now at row 0, col 1": the start of result cell (r, c).
inline std::string CellStartLine(const StepWords& words, int r, int c)
{
    return detail::LogLine(words.cellStart, r, c);
}
inline std::string CellStartLine(int r, int c) { return CellStartLine(StepWords::Current(), r, c); }
// "5 x 3 = 15": a term of the cell's sum. Numbers and the times sign only,
// the same in every language.
inline std::string TermLine(std::int32_t a, std::int32_t b, std::int32_t p)
{
    return detail::LogLine("%1 x %2 = %3", a, b, p);
}
// The running total after a term, the sum of the cell so far: "15 added to
// total, ..." in the log.
inline std::string TotalLine(const StepWords& words, std::int32_t p, std::int32_t t)
{
    return detail::LogLine(words.total, p, t);
}
inline std::string TotalLine(std::int32_t p, std::int32_t t) { return TotalLine(StepWords::Current(), p, t); }

} // namespace brevanta
