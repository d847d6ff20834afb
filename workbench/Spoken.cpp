// The words the program adds for a screen reader.
#include "workbench/Spoken.h"

#include "workbench/Workbench.h"

namespace brevanta {

std::string CellPlace(int col, int row)
{
    return Format(Tr("row %1, column %2"), row + 1, col + 1);
}

std::string SizeWords(int rows, int cols)
{
    return Format(Tr("%1 by %2"), rows, cols);
}

std::string EditorName(std::string_view grid, int col, int row)
{
    // A grid without a name gets its own template rather than a leading ", ".
    if (grid.empty()) return Format(Tr("Cell, row %1, column %2"), row + 1, col + 1);
    return Format(Tr("%1, row %2, column %3"), grid, row + 1, col + 1);
}

std::string RowHeading(int row)
{
    return Format(Tr("Row %1"), row + 1);
}

std::string ColumnHeading(int col)
{
    return Format(Tr("Column %1"), col + 1);
}

std::string SpokenCell(std::string_view text, int col, int row)
{
    // An empty cell has its own template, so nothing blank is read before the comma.
    if (text.empty()) return Format(Tr("blank, row %1, column %2"), row + 1, col + 1);
    return Format(Tr("%1, row %2, column %3"), text, row + 1, col + 1);
}

std::string FailedCellWords(const FailedCell& cell)
{
    return Format(Tr("Matrix %1, row %2, column %3"), cell.matrix, cell.row + 1, cell.col + 1);
}

std::string VerdictAnnouncement(const Workbench& wb)
{
    // The result's size is what the red bracket points at on screen.
    if (wb.butGo.Enabled())
        return Format(Tr("%1. %2: %3. Do it! is available."), wb.stat1.Caption(), wb.stat2.Caption(),
                      SizeWords(wb.m3.RowCount(), wb.m3.ColCount()));
    // Without Do it! only the two status captions are said, and the result's size is left out.
    return Format(Tr("%1. %2. Do it! is unavailable."), wb.stat1.Caption(), wb.stat2.Caption());
}

std::string ProductAnnouncement(const Workbench& wb)
{
    // The count chooses the plural form of the template and also fills in the number.
    const int lines = wb.Memo1.Count();
    return Format(TrN("Result %1 ready, %2 line in the log", "Result %1 ready, %2 lines in the log",
                      static_cast<std::uint64_t>(lines)),
                  SizeWords(wb.m3.RowCount(), wb.m3.ColCount()), lines);
}

std::string ErrorBoxName(std::string_view caption, std::string_view cell)
{
    return Format(Tr("%1, %2"), caption, cell);
}

std::string JoinedSentences(const std::vector<std::string>& sentences)
{
    // The first sentence is taken as it is, and each later one is joined on by the translated "%1.
    // %2", so "A", "B", "C" give "A. B. C", with no full stop at the end.
    std::string joined;
    // "%1. %2": a language may end and join sentences with other marks.
    for (const std::string& sentence : sentences)
        joined = joined.empty() ? sentence : Format(Tr("%1. %2"), joined, sentence);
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
                // A space is owed only after a kept character, so leading and trailing white space
                // vanish: "  a \n b " becomes "a b".
                space = !sentence.empty();
                continue;
            }
            if (space) sentence += ' ';
            space = false;
            sentence += ch;
        }
        // Each text ends with the translated full stop, an empty text giving "." alone, and texts
        // are joined by one space.
        const std::string ended = Format(Tr("%1."), sentence);
        words += (words.empty() ? "" : " ") + ended;
    }
    return words;
}

std::string SpokenLogLine(std::string_view line)
{
    // Only a line equal to the whole separator is replaced.
    if (line == texts::kSeparator) return Tr("Separator");
    return std::string(line);
}

} // namespace brevanta
