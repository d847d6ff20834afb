#pragma once

#include <cassert>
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

// One log line, put together in a buffer on the stack and handed over as a
// string of its exact length: a single allocation per line, however many
// pieces it has.
class LogLine {
public:
    LogLine() = default;
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;

    LogLine& operator<<(std::string_view piece)
    {
        assert(piece.size() <= Room());
        std::memcpy(end_, piece.data(), piece.size());
        end_ += piece.size();
        return *this;
    }
    LogLine& operator<<(std::int32_t value)
    {
        // The same plain decimal as IntToStr, written straight into the line.
        assert(kMaxIntChars <= Room());
        end_ = std::to_chars(end_, end_ + kMaxIntChars, value).ptr;
        return *this;
    }
    std::string Text() const { return std::string(buffer_, static_cast<std::size_t>(end_ - buffer_)); }

private:
    std::size_t Room() const { return static_cast<std::size_t>(buffer_ + sizeof buffer_ - end_); }

    // The longest decimal form of a 32-bit number: "-2147483648".
    static constexpr std::size_t kMaxIntChars = 11;
    // The longest line is the running total: two numbers and 30 characters.
    char buffer_[2 * kMaxIntChars + 32];
    char* end_ = buffer_;
};

} // namespace detail

// "Now at row 0, col 1": the start of result cell (r, c).
inline std::string CellStartLine(int r, int c)
{
    return (detail::LogLine() << "Now at row " << r << ", col " << c).Text();
}
// "5 x 3 = 15": a term of the cell's sum.
inline std::string TermLine(std::int32_t a, std::int32_t b, std::int32_t p)
{
    return (detail::LogLine() << a << " x " << b << " = " << p).Text();
}
// The running total after a term, the sum of the cell so far: "15 added to
// total, ..." in the log.
inline std::string TotalLine(std::int32_t p, std::int32_t t)
{
    return (detail::LogLine() << p << " added to total, which is now " << t).Text();
}

} // namespace brevanta
