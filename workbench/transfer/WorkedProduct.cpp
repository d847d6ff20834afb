// The worked product as other programs take it: copied as text, LaTeX or
// Markdown, and the facts a printed page shows.
#include "workbench/transfer/WorkedProduct.h"

#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"
#include "workbench/StepLines.h"
#include "workbench/Workbench.h"

#include <algorithm>
#include <cstdint>

namespace brevanta {

namespace {

constexpr std::string_view kTimes = "\xC3\x97"; // ×

int Rows(const MatrixRows& m)
{
    return static_cast<int>(m.size());
}
int Cols(const MatrixRows& m)
{
    // An empty matrix has 0 columns rather than reading front().
    return m.empty() ? 0 : static_cast<int>(m.front().size());
}

// The factors in plain decimal, or nothing when a visible cell is no integer.
std::optional<MatrixRows> Values(const MatrixGrid& grid)
{
    MatrixRows rows = ShownMatrix(grid);
    for (auto& row : rows)
        for (std::string& cell : row) {
            // A cell that is no integer stops the search; the rest are rewritten by IntToStr into
            // the plain decimal the log's lines use, so comparison can be text for text.
            const auto value = TryStrToInt(cell);
            if (!value) return std::nullopt;
            cell = IntToStr(*value);
        }
    return rows;
}

// Each column's widest entry.
std::vector<std::size_t> ColumnWidths(const MatrixRows& m)
{
    // Sized from the first row, relying on the rule of MatrixRows that every row is as long.
    std::vector<std::size_t> widths(static_cast<std::size_t>(Cols(m)), 0);
    for (const auto& row : m)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    return widths;
}

std::string PadLeft(const std::string& text, std::size_t width)
{
    // Text already as wide as `width` or wider comes back unpadded, and the min keeps the size_t
    // subtraction from wrapping.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

// The rows of a matrix as "[ 1 22 ]", columns right-aligned.
std::vector<std::string> BracketedRows(const MatrixRows& m)
{
    const auto widths = ColumnWidths(m);
    std::vector<std::string> lines;
    for (const auto& row : m) {
        std::string line = "[";
        // With rows {"1","22"} and {"333","4"} the widths are 3 and 2, giving "[   1 22 ]" and "[
        // 333  4 ]".
        for (std::size_t c = 0; c < row.size(); ++c) line += " " + PadLeft(row[c], widths[c]);
        lines.push_back(line + " ]");
    }
    return lines;
}

std::string LatexMatrix(const MatrixRows& m)
{
    std::string text = "\\begin{bmatrix}\n";
    for (std::size_t r = 0; r < m.size(); ++r) {
        for (std::size_t c = 0; c < m[r].size(); ++c) text += (c > 0 ? " & " : "") + m[r][c];
        // Every row but the last ends with \\, so no empty row comes before \end{bmatrix}.
        text += r + 1 < m.size() ? " \\\\\n" : "\n";
    }
    return text + "\\end{bmatrix}\n";
}

std::string MarkdownTable(const std::string& name, const MatrixRows& m)
{
    const auto widths = ColumnWidths(m);
    std::string text = "**" + name + "** (" + SizeText(m) + ")\n\n|";
    // Header cells are blank but at least three wide. Each separator ends in ':' to right-align
    // its column, and its dashes plus the colon fill that same width: width 1 gives "|     |" over
    // "| --: |".
    for (std::size_t w : widths) text += " " + std::string(std::max<std::size_t>(w, 3), ' ') + " |";
    text += "\n|";
    for (std::size_t w : widths) text += " " + std::string(std::max<std::size_t>(w, 3) - 1, '-') + ": |";
    text += "\n";
    for (const auto& row : m) {
        text += "|";
        for (std::size_t c = 0; c < row.size(); ++c)
            text += " " + PadLeft(row[c], std::max<std::size_t>(widths[c], 3)) + " |";
        text += "\n";
    }
    return text;
}

} // namespace

std::optional<WorkedProduct> FindWorkedProduct(const Workbench& wb)
{
    const int R = wb.m1.RowCount();
    const int K = wb.m1.ColCount();
    const int C = wb.m2.ColCount();
    // The factors must be conformable and the result grid must be their product's size, so a size
    // box changed since the last run fails here.
    if (wb.m2.RowCount() != K || wb.m3.RowCount() != R || wb.m3.ColCount() != C) return std::nullopt;
    // Each cell logs a start line, two lines per term and the finished and separator lines, 2K+3
    // in all: 2×3 times 3×2 needs 4 cells × 9 = 36 lines.
    if (wb.Memo1.Count() != R * C * (2 * K + 3)) return std::nullopt;
    auto a = Values(wb.m1);
    auto b = Values(wb.m2);
    if (!a || !b) return std::nullopt;

    // The log and the result must be what "Do it!" makes of these factors
    // now: worked again here, line by line.
    const auto& log = wb.Memo1.Items();
    // The expected lines are built with the same words and line builders as the log, then compared
    // with it text for text.
    const StepWords words = StepWords::Current();
    std::size_t line = 0;
    // Each call consumes one log line. The count check above equals exactly the lines the loops
    // consume, so `line` never runs past the log's end.
    const auto logged = [&](const std::string& expected) { return log[line++] == expected; };
    MatrixRows result(static_cast<std::size_t>(R), std::vector<std::string>(static_cast<std::size_t>(C)));
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            if (!logged(CellStartLine(words, r, c))) return std::nullopt;
            std::int32_t t = 0;
            for (int k = 0; k < K; ++k) {
                const std::int32_t x = StrToInt((*a)[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
                const std::int32_t y = StrToInt((*b)[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
                std::int32_t p;
                // Overflow of a product or of the running total ends the search with nothing,
                // rather than comparing a wrapped value.
                if (__builtin_mul_overflow(x, y, &p) || __builtin_add_overflow(t, p, &t)) return std::nullopt;
                if (!logged(TermLine(x, y, p))) return std::nullopt;
                if (!logged(TotalLine(words, p, t))) return std::nullopt;
            }
            if (!logged(std::string(words.finished)) || !logged(std::string(texts::kSeparator))) return std::nullopt;
            // The result grid must show the same total; Cell takes the column first, as SetCell
            // does.
            const auto shown = TryStrToInt(wb.m3.Cell(c, r));
            if (!shown || *shown != t) return std::nullopt;
            result[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = IntToStr(t);
        }
    }
    // The factors leave in their rewritten decimal form, and the result is built from the worked
    // totals, not copied from m3.
    return WorkedProduct{std::move(*a), std::move(*b), std::move(result)};
}

WorkedProduct RequireWorkedProduct(const Workbench& wb)
{
    if (auto product = FindWorkedProduct(wb)) return std::move(*product);
    // The message is translated through Tr and tells the user what to press.
    throw Exception(Tr("There is no product of these matrices yet: press \"Do it!\" first"));
}

std::string SizeText(const MatrixRows& matrix)
{
    // Two rows of three entries give "2 × 3"; an empty matrix gives "0 × 0".
    return IntToStr(Rows(matrix)) + " " + std::string(kTimes) + " " + IntToStr(Cols(matrix));
}

std::string ProductTitle(const MatrixRows& factor1, const MatrixRows& factor2)
{
    return Format(Tr("Product of matrix 1 (%1) and matrix 2 (%2)"), SizeText(factor1), SizeText(factor2));
}

std::string ProductPlainText(const WorkedProduct& product)
{
    // Three blocks side by side, each centred on the tallest, with the
    // operators on its middle line.
    const std::vector<std::string> blocks[] = {BracketedRows(product.factor1), BracketedRows(product.factor2),
                                               BracketedRows(product.result)};
    std::size_t height = 0;
    for (const auto& block : blocks) height = std::max(height, block.size());
    const std::string operators[] = {" " + std::string(kTimes) + " ", " = "};
    std::string text;
    for (std::size_t line = 0; line < height; ++line) {
        std::string row;
        for (std::size_t i = 0; i < std::size(blocks); ++i) {
            const auto& block = blocks[i];
            const std::size_t top = (height - block.size()) / 2;
            const bool inside = line >= top && line < top + block.size();
            // A line outside a block becomes spaces as wide as its first row, which equals every
            // row's width since BracketedRows pads each column alike, so later blocks stay in
            // column.
            row += inside ? block[line - top] : std::string(block.front().size(), ' ');
            if (i + 1 < std::size(blocks)) row += line == (height - 1) / 2 ? operators[i] : "   ";
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        text += row + "\n";
    }
    return text;
}

std::string ProductLatex(const WorkedProduct& product)
{
    // The first line is a LaTeX comment naming the package bmatrix needs; \[ and \] make the
    // equation a displayed one.
    return "% bmatrix needs \\usepackage{amsmath}\n\\[\n" + LatexMatrix(product.factor1) + "\\times\n"
        + LatexMatrix(product.factor2) + "=\n" + LatexMatrix(product.result) + "\\]\n";
}

std::string ProductMarkdown(const WorkedProduct& product)
{
    return MarkdownTable(Tr("Matrix 1"), product.factor1) + "\n" + std::string(kTimes) + "\n\n"
        + MarkdownTable(Tr("Matrix 2"), product.factor2) + "\n=\n\n" + MarkdownTable(Tr("Result"), product.result);
}

std::string StepLogText(const StepLog& log)
{
    std::string text;
    // Every line, the last included, ends with a line feed.
    for (const std::string& line : log.Items()) text += line + "\n";
    return text;
}

} // namespace brevanta
