#pragma once

#include <cstdint>
#include <string>

namespace brevanta {

// The step log's own lines, written here and nowhere else: "Do it!" logs
// them, and recognising a worked product (copy, print) compares the log with
// them. One wording for both, so a rewording of the log cannot leave copy and
// print looking for lines that are no longer written.
//
// Rows and columns count from 0, as the log does.

// "Now at row 0, col 1": the start of result cell (r, c).
std::string CellStartLine(int r, int c);
// "5 x 3 = 15": a term of the cell's sum.
std::string TermLine(std::int32_t a, std::int32_t b, std::int32_t p);
// The running total after a term, the sum of the cell so far: "15 added to
// total, ..." in the log.
std::string TotalLine(std::int32_t p, std::int32_t t);

} // namespace brevanta
