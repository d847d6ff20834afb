/*
 * Builds the short sentences a screen reader speaks after a copy, paste, print or export. Each
 * joins a fixed phrase with the counts, sizes, names or file name passed in, and leaves sizes and
 * page counts to SizeWords and PagesWords.
 */
#include "workbench/transfer/SpokenTransfer.h"

#include "workbench/Spoken.h"

namespace brevanta {

namespace {

std::string MatrixWords(int matrix)
{
    // Any number but 1 or 2 names the result, so 3 (and any stray value) reads as "the result".
    return matrix == 1 || matrix == 2 ? "matrix " + std::to_string(matrix) : std::string("the result");
}

std::string MatrixSizeWords(const MatrixRows& rows)
{
    // Rows come from the outer vector and columns from the first row; an empty matrix passes 0
    // columns rather than reading front().
    return SizeWords(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()));
}

} // namespace

std::string CopiedMatrixWords(int matrix, const MatrixRows& rows)
{
    return "Copied " + MatrixWords(matrix) + ", " + MatrixSizeWords(rows);
}

std::string PastedMatrixWords(const MatrixRows& rows, int matrix)
{
    return "Pasted " + MatrixSizeWords(rows) + " into " + MatrixWords(matrix);
}

std::string CopiedProductWords(std::string_view as)
{
    return "Copied the product as " + std::string(as);
}

std::string CopiedStepLogWords(int lines)
{
    return "Copied the step log, " + std::to_string(lines) + " lines";
}

std::string PrintedWords(int pages)
{
    return "Printed " + PagesWords(pages);
}

std::string ExportedWords(int pages, std::string_view fileName)
{
    return "Exported " + PagesWords(pages) + " to " + std::string(fileName);
}

std::string StepsHeading(int lines)
{
    return "Steps of the product, " + std::to_string(lines) + " lines";
}

} // namespace brevanta
