#pragma once

#include "workbench/Exceptions.h"
#include "workbench/Words.h"

#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

class Workbench;

// What the program says to a screen reader beyond the texts it shows.
// Cells are numbered here as a screen reader numbers table cells and as
// algebra class numbers a matrix's entries: rows and columns count from 1.
// (The step log's own lines count from 0; their descriptions lead to the
// same cells in this numbering.)

// "row 2, column 3" for cell (col 2, row 1).
std::string CellPlace(int col, int row);

// "3 by 4": the size of a matrix, rows by columns, as it is said.
std::string SizeWords(int rows, int cols);

// The name of a grid's cell editor: the grid's name and the cell's place,
// "Matrix 1, row 2, column 1"; "Cell, row 2, column 1" for a grid without
// a name.
std::string EditorName(std::string_view grid, int col, int row);

// The headings a screen reader says a grid cell's row and column by:
// "Row 2", "Column 3" for row 1 and column 2.
std::string RowHeading(int row);
std::string ColumnHeading(int col);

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

// The words of the error box beyond its message: the name of its icon, its
// name with the cell a failure is about ("Brevanta, Matrix 2, row 1, column
// 3"), what a shortened message says of the rest, the name of the whole
// message's field, and the description made of those sentences.
inline constexpr std::string_view kErrorIconName = N_("Error");
// The error box's one button, where a front end makes the box itself (the
// desktop's comes with the toolkit's own catalogs, in the same words).
inline constexpr std::string_view kErrorBoxOk = N_("OK");
inline constexpr std::string_view kShortenedMessageNote = N_(
    "The message is shortened; Show Details gives the whole of it");
inline constexpr std::string_view kWholeMessageName = N_("Whole message");
// What the error box says of a failure that brought no message of its own.
inline constexpr std::string_view kOutOfMemory = N_("Out of memory");
inline constexpr std::string_view kUnexpectedFailure = N_("Unexpected failure");
std::string ErrorBoxName(std::string_view caption, std::string_view cell);
// Sentences joined as one description: "Matrix 2, row 1, column 3. The
// message is shortened; ...".
std::string JoinedSentences(const std::vector<std::string>& sentences);

// The About window read whole as it opens: its texts as sentences, each
// ended by a full stop, white space run together as it is read.
std::string AboutDescription(const std::vector<std::string>& texts);

// How a log line reads to a screen reader: the line itself, except the
// separator row of stars, which is said in words.
std::string SpokenLogLine(std::string_view line);

} // namespace brevanta
