#pragma once

#include "workbench/ReadWork.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

class MatrixGrid;

// A matrix as text, row by row: rows[r][c] is the entry in row r+1, column
// c+1. Every row has the same number of entries.
using MatrixRows = std::vector<std::vector<std::string>>;

// The largest matrix the workbench holds.
inline constexpr int kMaxMatrixSize = 9;

// The longest text ReadMatrixText reads. A 9 by 9 matrix of the longest
// numbers, with room to spare for LaTeX around it and the padding of any
// program, takes a few kilobytes; a text of megabytes is something else.
inline constexpr std::size_t kLongestMatrixText = std::size_t{16} * 1024 * 1024;

// Reads a block of numbers that a person copied elsewhere: a spreadsheet's
// tab-separated rows (CR LF or LF, a last empty line), comma- or
// semicolon-separated rows, rows of numbers separated by spaces, a nested
// list such as [[1,2],[3,4]], or the body of a LaTeX bmatrix or pmatrix with
// & and \\ (with or without \begin and \end). A Unicode minus sign reads as
// "-". Every entry must be an integer of the 32-bit range, every row as long
// as the first, and the block at most 9 by 9; the entries come back in
// plain decimal. An entry that starts with "$" is money to the program it
// came from, not the hexadecimal of a typed cell, and is refused. Anything
// else throws EConvertError with a message naming the row and column that
// is wrong and why, and any character in it that does not show. A text
// longer than kLongestMatrixText is refused before it is read. The time
// taken grows in proportion to the text's length.
MatrixRows ReadMatrixText(std::string_view text);

// The same, counting its work: the passes over the whole text (the
// entries, at most 81, are not counted).
MatrixRows ReadMatrixText(std::string_view text, ReadWork& work);

// The visible cells of a grid, as they stand, row by row.
MatrixRows ShownMatrix(const MatrixGrid& grid);

// The form spreadsheets paste as a block: the cells of each row separated by
// tabs, each row ended by a line feed. Tabs and line breaks inside a cell
// become spaces, so that the block keeps its shape.
std::string TabSeparatedText(const MatrixRows& matrix);

// The same block as an HTML table, for programs that paste rich text.
std::string HtmlTable(const MatrixRows& matrix);

} // namespace brevanta
