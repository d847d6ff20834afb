/*
 * Builds the reference product that the workbench is measured against. The constructor fills two 9
 * x 9 text matrices from SampleText and reserves the log once. Run parses each entry with
 * std::from_chars, multiplies and sums in wrapping 32-bit arithmetic, and formats every line in
 * one stack buffer before copying it into a string. Each Run clears the lines but keeps their
 * storage.
 */
#include "HandProduct.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace brevanta::bench {

std::string SampleText(int matrix, int col, int row)
{
    // Magnitudes lie in 10..999; for matrix 1, col 0, row 0: 10 + 17 % 990 = 27, and (0 + 0 + 1) %
    // 5 = 1, so the text is "27".
    const int magnitude = 10 + (37 * col + 61 * row + 17 * matrix) % 990;
    const bool negative = (col + 2 * row + matrix) % 5 == 0;
    return std::to_string(negative ? -magnitude : magnitude);
}

HandProduct::HandProduct()
{
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            a_[static_cast<std::size_t>(row * kSize + col)] = SampleText(1, col, row);
            b_[static_cast<std::size_t>(row * kSize + col)] = SampleText(2, col, row);
        }
    lines_.reserve(kLogLines);
}

namespace {

std::int32_t Parse(const std::string& text)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Anything but a whole number aborts the run.
    if (ec != std::errc{} || ptr != end) std::abort(); // the samples are all numbers
    return value;
}

char* Put(char* out, const char* literal, std::size_t length)
{
    std::memcpy(out, literal, length);
    return out + length;
}

char* Put(char* out, std::int32_t value)
{
    // Twelve characters hold the longest int32, "-2147483648"; no terminator is written.
    return std::to_chars(out, out + 12, value).ptr;
}

} // namespace

void HandProduct::Run()
{
    static constexpr char kNow[] = "Now at row ";
    static constexpr char kCol[] = ", col ";
    static constexpr char kTimes[] = " x ";
    static constexpr char kIs[] = " = ";
    static constexpr char kAdded[] = " added to total, which is now ";

    lines_.clear();
    // The longest line is 11 + 30 + 11 = 52 characters, from the "added to total" line.
    char buffer[96];
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            char* end = Put(buffer, kNow, sizeof kNow - 1);
            end = Put(end, r);
            end = Put(end, kCol, sizeof kCol - 1);
            end = Put(end, c);
            lines_.emplace_back(buffer, end);
            // Unsigned, so the running total wraps modulo 2^32 rather than overflowing.
            std::uint32_t t = 0;
            for (int k = 0; k < kSize; ++k) {
                const std::int32_t a = Parse(a_[static_cast<std::size_t>(r * kSize + k)]);
                // b is read down column c, at k * 9 + c.
                const std::int32_t b = Parse(b_[static_cast<std::size_t>(k * kSize + c)]);
                const auto p = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
                t += static_cast<std::uint32_t>(p);
                end = Put(buffer, a);
                end = Put(end, kTimes, sizeof kTimes - 1);
                end = Put(end, b);
                end = Put(end, kIs, sizeof kIs - 1);
                end = Put(end, p);
                lines_.emplace_back(buffer, end);
                end = Put(buffer, p);
                end = Put(end, kAdded, sizeof kAdded - 1);
                end = Put(end, static_cast<std::int32_t>(t));
                lines_.emplace_back(buffer, end);
            }
            // Each cell gives 1 + 2 * 9 + 2 = 21 lines, so 81 cells give 1,701.
            lines_.emplace_back("Finished cell!");
            lines_.emplace_back("****************");
            end = Put(buffer, static_cast<std::int32_t>(t));
            result_[static_cast<std::size_t>(r * kSize + c)].assign(buffer, end);
        }
    }
}

} // namespace brevanta::bench
