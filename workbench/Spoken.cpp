// The words the program adds for a screen reader.
#include "workbench/Spoken.h"

#include "workbench/Workbench.h"

namespace brevanta {

std::string CellPlace(int col, int row)
{
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
}

std::string SizeWords(int rows, int cols)
{
    return std::to_string(rows) + " by " + std::to_string(cols);
}

std::string EditorName(std::string_view grid, int col, int row)
{
    return (grid.empty() ? std::string("Cell") : std::string(grid)) + ", " + CellPlace(col, row);
}

std::string RowHeading(int row)
{
    return "Row " + std::to_string(row + 1);
}

std::string ColumnHeading(int col)
{
    return "Column " + std::to_string(col + 1);
}

std::string SpokenCell(std::string_view text, int col, int row)
{
    return (text.empty() ? std::string("blank") : std::string(text)) + ", " + CellPlace(col, row);
}

std::string FailedCellWords(const FailedCell& cell)
{
    return "Matrix " + std::to_string(cell.matrix) + ", " + CellPlace(cell.col, cell.row);
}

std::string VerdictAnnouncement(const Workbench& wb)
{
    std::string words = wb.stat1.Caption() + ". " + wb.stat2.Caption();
    // The result's size is what the red bracket points at on screen.
    if (wb.butGo.Enabled())
        words += ": " + SizeWords(wb.m3.RowCount(), wb.m3.ColCount());
    return words + (wb.butGo.Enabled() ? ". Do it! is available." : ". Do it! is unavailable.");
}

std::string ProductAnnouncement(const Workbench& wb)
{
    return "Result " + SizeWords(wb.m3.RowCount(), wb.m3.ColCount()) + " ready, "
        + std::to_string(wb.Memo1.Count()) + (wb.Memo1.Count() == 1 ? " line" : " lines") + " in the log";
}

std::string ErrorBoxName(std::string_view caption, std::string_view cell)
{
    return std::string(caption) + ", " + std::string(cell);
}

std::string JoinedSentences(const std::vector<std::string>& sentences)
{
    std::string joined;
    for (const std::string& sentence : sentences) joined += (joined.empty() ? "" : ". ") + sentence;
    return joined;
}

std::string AboutDescription(const std::vector<std::string>& texts)
{
    std::string words;
    for (const std::string& text : texts) {
        // Runs of white space, line breaks among them, read as one space.
        std::string sentence;
        bool space = false;
        for (char ch : text) {
            if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f') {
                space = !sentence.empty();
                continue;
            }
            if (space) sentence += ' ';
            space = false;
            sentence += ch;
        }
        words += (words.empty() ? "" : " ") + sentence + ".";
    }
    return words;
}

std::string SpokenLogLine(std::string_view line)
{
    if (line == texts::kSeparator) return "Separator";
    return std::string(line);
}

} // namespace brevanta
