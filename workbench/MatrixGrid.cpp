/*
 * Keeps the grid's texts in ragged rows that grow only when a non-empty text lands past their end,
 * apart from the visible extent. Every write, stored or not, goes through CellWritten, which emits
 * CellChanged at once or, inside a BeginUpdate/EndUpdate batch, only marks the batch so the
 * outermost EndUpdate emits AllCellsChanged once. The count and current-cell setters keep the
 * current cell inside the extent and emit Changing, then Changed, then CurrentChanged if the cell
 * moved. MatrixRowView lays a list of texts over one row, and SetText refills it through Add
 * inside a single batch.
 */
#include "workbench/MatrixGrid.h"

#include "workbench/Words.h"

#include "workbench/Exceptions.h"

#include <stdexcept>

namespace brevanta {

namespace {

// Cell returns a reference, so a cell with nothing stored needs a string that outlives the call;
// this one empty string serves every such cell.
const std::string kEmpty;

void CheckIndex(int col, int row)
{
    // Only the lower bound is checked, since any index from 0 on may be read or written.
    if (col < 0 || row < 0) throw std::out_of_range("grid cell index below 0");
}

} // namespace

MatrixGrid::MatrixGrid(int colCount, int rowCount, bool editable)
    : colCount_(colCount < 1 ? 1 : colCount), rowCount_(rowCount < 1 ? 1 : rowCount), editable_(editable)
{
}

const std::string& MatrixGrid::CellNotStored(int col, int row) const
{
    CheckIndex(col, row);
    return kEmpty;
}

// Writing "" past the stored end stores nothing, because an unstored cell already reads "", but
// the write is still reported. On an empty grid SetCell(2, 3, "7") grows texts_ to 4 rows and row
// 3 to 3 columns.
void MatrixGrid::SetCell(int col, int row, std::string_view text)
{
    CheckIndex(col, row);
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    if (r >= texts_.size()) {
        if (text.empty()) {
            CellWritten(col, row);
            return;
        } // nothing to store
        texts_.resize(r + 1);
    }
    auto& line = texts_[r];
    if (c >= line.size()) {
        if (text.empty()) {
            CellWritten(col, row);
            return;
        }
        line.resize(c + 1);
    }
    line[c].assign(text);
    CellWritten(col, row);
}

void MatrixGrid::CellWritten(int col, int row)
{
    // Inside a batch the written cell's place is dropped; listeners learn of it only through the
    // one AllCellsChanged.
    if (updateDepth_ > 0) {
        writtenInUpdate_ = true;
        return;
    }
    CellChanged.Emit(col, row);
}

// With count at least 1 the result lies in 0 to count-1: Clamp(7, 3) is 2 and Clamp(-1, 3) is 0.
int MatrixGrid::Clamp(int value, int count)
{
    if (value < 0) return 0;
    return value >= count ? count - 1 : value;
}

void MatrixGrid::SetColCount(int count)
{
    if (count == colCount_) return;
    if (count < 1) count = 1;
    if (count == colCount_) return; // e.g. 0 on a grid of one column
    // Listeners hear of the change while colCount_ still holds the old value.
    ColCountChanging.Emit(colCount_, count);
    colCount_ = count;
    ColCountChanged.Emit();
    if (col_ >= colCount_) {
        col_ = colCount_ - 1;
        CurrentChanged.Emit();
    }
}

void MatrixGrid::SetRowCount(int count)
{
    if (count == rowCount_) return;
    if (count < 1) count = 1;
    if (count == rowCount_) return;
    RowCountChanging.Emit(rowCount_, count);
    rowCount_ = count;
    RowCountChanged.Emit();
    if (row_ >= rowCount_) {
        row_ = rowCount_ - 1;
        CurrentChanged.Emit();
    }
}

// Indexes are clamped before the comparison, so a move that clamps onto the current cell emits
// nothing.
void MatrixGrid::SetCurrent(int col, int row)
{
    col = Clamp(col, colCount_);
    row = Clamp(row, rowCount_);
    if (col == col_ && row == row_) return;
    col_ = col;
    row_ = row;
    CurrentChanged.Emit();
}

MatrixRowView MatrixGrid::Rows(int row)
{
    // Only the row is checked; column 0 is always valid.
    CheckIndex(0, row);
    return MatrixRowView(*this, row);
}

void MatrixGrid::BeginUpdate()
{
    ++updateDepth_;
}

void MatrixGrid::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ > 0) return;
    if (writtenInUpdate_) {
        writtenInUpdate_ = false;
        AllCellsChanged.Emit();
    }
}

// A negative row becomes a huge index here and leaves the grid as it is. Storage keeps its size,
// and only cells that held text are announced.
void MatrixGrid::ClearRow(int row)
{
    const auto r = static_cast<std::size_t>(row);
    if (r >= texts_.size()) return;
    auto& line = texts_[r];
    for (std::size_t c = 0; c < line.size(); ++c) {
        if (line[c].empty()) continue;
        line[c].clear();
        CellWritten(static_cast<int>(c), row);
    }
}

// Only the visible columns count, so stored texts in hidden columns are left out: two columns
// holding "1" and "" give "1\r\n\r\n".
std::string MatrixRowView::Text() const
{
    std::string text;
    const int count = Count();
    for (int k = 0; k < count; ++k) {
        text += Get(k);
        text += "\r\n";
    }
    return text;
}

void MatrixRowView::Clear()
{
    grid_.ClearRow(row_);
}

// An item holding "" counts as empty, whether it was never written or was cleared.
int MatrixRowView::Add(std::string_view text)
{
    const int count = Count();
    for (int k = 0; k < count; ++k) {
        if (Get(k).empty()) {
            Put(k, text);
            return k;
        }
    }
    return -1;
}

void MatrixRowView::SetText(std::string_view text)
{
    // The whole assignment is one repaint, and it must end that batch even
    // when a write fails.
    struct Batch {
        MatrixGrid& grid;
        explicit Batch(MatrixGrid& g) : grid(g) { grid.BeginUpdate(); }
        ~Batch() { grid.EndUpdate(); }
    } batch(grid_);

    // Clearing first makes Add fill the row from column 0 on.
    Clear();
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        Add(text.substr(pos, end - pos));
        // CR LF, a lone CR and a lone LF each end one line.
        if (end < text.size()) {
            // "a\r\nb" gives the lines "a" and "b". A break at the very end adds no empty line,
            // because the loop stops once pos reaches the end.
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            end += crlf ? 2 : 1;
        }
        pos = end;
    }
}

void MatrixRowView::Insert(int, std::string_view)
{
    throw EInvalidGridOperation(Tr("Cannot insert or delete rows from grid"));
}

void MatrixRowView::Delete(int)
{
    throw EInvalidGridOperation(Tr("Cannot insert or delete rows from grid"));
}

} // namespace brevanta
