#include "workbench/transfer/SpokenTransfer.h"

#include "workbench/Spoken.h"
#include "workbench/Words.h"

namespace brevanta {

namespace {

std::string MatrixSizeWords(const MatrixRows& rows)
{
    return SizeWords(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()));
}

} // namespace

std::string CopiedMatrixWords(int matrix, const MatrixRows& rows)
{
    if (matrix == 1 || matrix == 2) return Format(Tr("Copied matrix %1, %2"), matrix, MatrixSizeWords(rows));
    return Format(Tr("Copied the result, %1"), MatrixSizeWords(rows));
}

std::string PastedMatrixWords(const MatrixRows& rows, int matrix)
{
    if (matrix == 1 || matrix == 2) return Format(Tr("Pasted %1 into matrix %2"), MatrixSizeWords(rows), matrix);
    return Format(Tr("Pasted %1 into the result"), MatrixSizeWords(rows));
}

std::string CopiedProductWords(std::string_view as)
{
    // One whole sentence for each format, so that each language can word it.
    if (as == "LaTeX") return Tr("Copied the product as LaTeX");
    if (as == "Markdown") return Tr("Copied the product as Markdown");
    return Tr("Copied the product as text");
}

std::string CopiedStepLogWords(int lines)
{
    const auto count = static_cast<std::uint64_t>(lines);
    return Format(TrN("Copied the step log, %1 line", "Copied the step log, %1 lines", count), count);
}

std::string PrintedWords(int pages)
{
    const auto count = static_cast<std::uint64_t>(pages);
    return Format(TrN("Printed %1 page", "Printed %1 pages", count), count);
}

std::string ExportedWords(int pages, std::string_view fileName)
{
    const auto count = static_cast<std::uint64_t>(pages);
    return Format(TrN("Exported %1 page to %2", "Exported %1 pages to %2", count), count, fileName);
}

std::string StepsHeading(int lines)
{
    const auto count = static_cast<std::uint64_t>(lines);
    return Format(TrN("Steps of the product, %1 line", "Steps of the product, %1 lines", count), count);
}

} // namespace brevanta
