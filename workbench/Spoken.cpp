// The words the program adds for a screen reader.
#include "workbench/Spoken.h"

#include "workbench/Workbench.h"

namespace brevanta {

std::string CellPlace(int col, int row)
{
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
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
        words += ": " + std::to_string(wb.m3.RowCount()) + " by " + std::to_string(wb.m3.ColCount());
    return words + (wb.butGo.Enabled() ? ". Do it! is available." : ". Do it! is unavailable.");
}

std::string ProductAnnouncement(const Workbench& wb)
{
    return "Result " + std::to_string(wb.m3.RowCount()) + " by " + std::to_string(wb.m3.ColCount()) + " ready, "
        + std::to_string(wb.Memo1.Count()) + (wb.Memo1.Count() == 1 ? " line" : " lines") + " in the log";
}

std::string SpokenLogLine(std::string_view line)
{
    if (line == texts::kSeparator) return "Separator";
    return std::string(line);
}

} // namespace brevanta
