#pragma once

#include "workbench/Exceptions.h"

#include <string>
#include <string_view>

namespace brevanta {

class Workbench;

// What the program says to a screen reader beyond the texts it shows.
// Cells are numbered here as a screen reader numbers table cells and as
// algebra class numbers a matrix's entries: rows and columns count from 1.
// (The step log's own lines count from 0; their descriptions lead to the
// same cells in this numbering.)

// "row 2, column 3" for cell (col 2, row 1).
std::string CellPlace(int col, int row);

// A grid cell read with its place: "5, row 2, column 3"; an empty cell
// reads "blank".
std::string SpokenCell(std::string_view text, int col, int row);

// "Matrix 2, row 1, column 3": the cell a failure is about.
std::string FailedCellWords(const FailedCell& cell);

// The verdict on the dimensions in the status lines' own words, and whether
// "Do it!" can be pressed: "These numbers are not equal, the matrices can
// not be multiplied. Multiplication is impossible. Do it! is unavailable."
std::string VerdictAnnouncement(const Workbench& wb);

// What "Do it!" made: "Result 3 by 3 ready, 81 lines in the log".
std::string ProductAnnouncement(const Workbench& wb);

// How a log line reads to a screen reader: the line itself, except the
// separator row of stars, which is said in words.
std::string SpokenLogLine(std::string_view line);

} // namespace brevanta
