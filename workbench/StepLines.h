#pragma once

#include "workbench/Words.h"
#include "workbench/Workbench.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

namespace detail {

// A line's wording taken apart once: the text between its numbers, and
// which number (%1 or %2) follows each piece. Writing a line is then
// copying pieces and numbers, with no search through the wording.
class LinePattern {
public:
    explicit LinePattern(std::string_view wording) : whole_(wording)
    {
        if (wording.size() > kLongest) return;
        std::memcpy(text_, wording.data(), wording.size());
        std::size_t start = 0;
        for (std::size_t i = 0; i + 1 < wording.size(); ++i) {
            const char next = wording[i + 1];
            if (wording[i] != '%' || next < '1' || next > '2') continue;
            if (count_ == kMaxNumbers) return; // a number twice: written the slow way
            pieces_[count_] = {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(i - start)};
            numbers_[count_++] = static_cast<std::uint8_t>(next - '1');
            start = i + 2;
            ++i;
        }
        pieces_[count_] = {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(wording.size() - start)};
        fast_ = true;
    }

    // A line of two numbers, put together in a buffer on the stack and
    // handed over as a string of its exact length: a single allocation.
    std::string Line(std::int32_t first, std::int32_t second) const
    {
        if (!fast_) return FormatList(whole_, {std::to_string(first), std::to_string(second)});
        // The longest decimal form of a 32-bit number: "-2147483648".
        constexpr std::size_t kMaxIntChars = 11;
        char buffer[kLongest + kMaxNumbers * kMaxIntChars + kChunk];
        char* end = buffer;
        for (std::size_t k = 0; k <= count_; ++k) {
            Copy(end, pieces_[k]);
            if (k == count_) break;
            // The same plain decimal as IntToStr, written straight into the line.
            end = std::to_chars(end, end + kMaxIntChars, numbers_[k] == 0 ? first : second).ptr;
        }
        return std::string(buffer, static_cast<std::size_t>(end - buffer));
    }

private:
    struct Piece {
        std::uint8_t start = 0;
        std::uint8_t size = 0;
    };
    static constexpr std::size_t kMaxNumbers = 2;
    static constexpr std::size_t kLongest = 128;
    // Pieces are copied in chunks of a size known when compiling, which
    // costs far less than a copy of a size known only when running: the
    // text and the buffer have room for a chunk past their end.
    static constexpr std::size_t kChunk = 32;

    void Copy(char*& end, Piece piece) const
    {
        if (piece.size <= kChunk) std::memcpy(end, text_ + piece.start, kChunk);
        else std::memcpy(end, text_ + piece.start, piece.size);
        end += piece.size;
    }

    char text_[kLongest + kChunk] = {};
    Piece pieces_[kMaxNumbers + 1];
    std::uint8_t numbers_[kMaxNumbers] = {};
    std::size_t count_ = 0;
    bool fast_ = false;
    std::string_view whole_;
};

} // namespace detail

// The log's wordings in the language of the run. "Do it!" looks them up
// once and writes every line with them; the numbers go in as the program
// writes every number.
struct StepWords {
    detail::LinePattern cellStart; // "Now at row %1, col %2"
    detail::LinePattern total; // "%1 added to total, which is now %2"
    std::string_view finished; // "Finished cell!"

    static StepWords Current()
    {
        return {detail::LinePattern(Tr(N_("Now at row %1, col %2"))),
                detail::LinePattern(Tr(N_("%1 added to total, which is now %2"))), Tr(texts::kFinishedCell)};
    }
};

// "Now at row 0, col 1": the start of result cell (r, c).
inline std::string CellStartLine(const StepWords& words, int r, int c)
{
    return words.cellStart.Line(r, c);
}
inline std::string CellStartLine(int r, int c)
{
    return CellStartLine(StepWords::Current(), r, c);
}
// "5 x 3 = 15": a term of the cell's sum. Numbers and the times sign only,
// the same in every language.
inline std::string TermLine(std::int32_t a, std::int32_t b, std::int32_t p)
{
    // The longest decimal form of a 32-bit number: "-2147483648".
    constexpr std::size_t kMaxIntChars = 11;
    char buffer[3 * kMaxIntChars + 6];
    char* end = std::to_chars(buffer, buffer + kMaxIntChars, a).ptr;
    std::memcpy(end, " x ", 3);
    end = std::to_chars(end + 3, end + 3 + kMaxIntChars, b).ptr;
    std::memcpy(end, " = ", 3);
    end = std::to_chars(end + 3, end + 3 + kMaxIntChars, p).ptr;
    return std::string(buffer, static_cast<std::size_t>(end - buffer));
}
// The running total after a term, the sum of the cell so far: "15 added to
// total, ..." in the log.
inline std::string TotalLine(const StepWords& words, std::int32_t p, std::int32_t t)
{
    return words.total.Line(p, t);
}
inline std::string TotalLine(std::int32_t p, std::int32_t t)
{
    return TotalLine(StepWords::Current(), p, t);
}

} // namespace brevanta
