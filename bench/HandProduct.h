#pragma once

// The floor the workbench's product is measured against: the same
// arithmetic and the same log lines, written as the shortest honest loop
// (std::from_chars in, std::to_chars out, every line its own std::string in a
// vector that was allocated once).

#include <array>
#include <string>
#include <vector>

namespace brevanta::bench {

inline constexpr int kSize = 9; // 9 x 9 by 9 x 9
inline constexpr int kCells = kSize * kSize; // 81 result cells
inline constexpr int kLogLines = kCells * (2 * kSize + 3); // 1,701 lines

// The text of cell (col, row) of matrix 1 or 2 in every benchmark: two- and
// three-digit entries, some of them negative, as a class would type them.
std::string SampleText(int matrix, int col, int row);

class HandProduct {
public:
    HandProduct();

    // Multiplies the sample matrices; the lines and the result cells are
    // overwritten, their storage kept.
    void Run();

    const std::vector<std::string>& Lines() const { return lines_; }
    // Result cell (col, row) as text.
    const std::string& Result(int col, int row) const { return result_[static_cast<std::size_t>(row * kSize + col)]; }

private:
    // Texts row by row: a_[row * 9 + col].
    std::array<std::string, kCells> a_;
    std::array<std::string, kCells> b_;
    std::array<std::string, kCells> result_;
    std::vector<std::string> lines_;
};

} // namespace brevanta::bench
