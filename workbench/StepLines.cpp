#include "workbench/StepLines.h"

#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace brevanta {

namespace {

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

} // namespace

std::string CellStartLine(int r, int c)
{
    return (LogLine() << "Now at row " << r << ", col " << c).Text();
}

std::string TermLine(std::int32_t a, std::int32_t b, std::int32_t p)
{
    return (LogLine() << a << " x " << b << " = " << p).Text();
}

std::string TotalLine(std::int32_t p, std::int32_t t)
{
    return (LogLine() << p << " added to total, which is now " << t).Text();
}

} // namespace brevanta
