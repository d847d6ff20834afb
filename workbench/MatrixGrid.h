#pragma once

#include "workbench/Control.h"
#include "workbench/Listeners.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

class MatrixRowView;

// A grid of text cells addressed by (column, row), both from 0. The visible
// extent (ColCount x RowCount, each at least 1) decides what is shown; the
// texts are stored apart from it, so a cell that leaves the extent keeps its
// text and shows it again when the extent grows back.
class MatrixGrid : public Control {
public:
    MatrixGrid(int colCount, int rowCount, bool editable);

    // The cell's text, "" for a cell never written. Any index from 0 on.
    // A product reads a cell for every factor, so the stored case is inline.
    const std::string& Cell(int col, int row) const
    {
        // A negative index turns into a huge one here and takes the slow way.
        const auto r = static_cast<std::size_t>(row);
        const auto c = static_cast<std::size_t>(col);
        if (r < texts_.size() && c < texts_[r].size()) return texts_[r][c];
        return CellNotStored(col, row);
    }
    // Stores the text; any index from 0 on, inside or outside the extent.
    void SetCell(int col, int row, std::string_view text);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // No change when equal; 0 or less becomes 1; texts are never touched; a
    // current cell left outside moves to the last column (row) inside.
    void SetColCount(int count);
    void SetRowCount(int count);

    // The current cell: the selected one, and in an editable grid the one
    // being edited. Always inside the extent.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Moves the current cell; indexes are clamped into the extent.
    void SetCurrent(int col, int row);

    // Whether the user may edit the cells in place.
    bool Editable() const { return editable_; }

    // The row view of row index (0 or more): a list of texts standing for
    // that row, as the copy-back uses it.
    MatrixRowView Rows(int row);

    // Between BeginUpdate and EndUpdate, written cells are not announced one
    // by one; EndUpdate announces AllCellsChanged once if any cell was
    // written. Calls nest.
    void BeginUpdate();
    void EndUpdate();

    // What a view listens to.
    Listeners<int, int> CellChanged; // (col, row), after the write
    Listeners<> AllCellsChanged; // after a batch of writes
    Listeners<int, int> ColCountChanging; // (old, new), before the change
    Listeners<> ColCountChanged;
    Listeners<int, int> RowCountChanging; // (old, new), before the change
    Listeners<> RowCountChanged;
    Listeners<> CurrentChanged;

private:
    friend class MatrixRowView;

    // Cell() of a cell with no stored text: "", or the error of a negative index.
    const std::string& CellNotStored(int col, int row) const;
    // Empties every stored cell of the row, at every column.
    void ClearRow(int row);
    void CellWritten(int col, int row);
    static int Clamp(int value, int count);

    // texts_[row][col]; rows and columns grow on demand.
    std::vector<std::vector<std::string>> texts_;
    int colCount_;
    int rowCount_;
    int col_ = 0;
    int row_ = 0;
    bool editable_;
    int updateDepth_ = 0;
    bool writtenInUpdate_ = false;
};

// The row view of one grid row: Count items, item k being cell (k, row).
class MatrixRowView {
public:
    MatrixRowView(MatrixGrid& grid, int row) : grid_(grid), row_(row) { }

    // The grid's ColCount at the moment of use, whatever the row.
    int Count() const { return grid_.ColCount(); }
    const std::string& Get(int index) const { return grid_.Cell(index, row_); }
    void Put(int index, std::string_view text) { grid_.SetCell(index, row_, text); }

    // Items 0 to Count-1, each followed by CR LF.
    std::string Text() const;
    // Clears the row, then adds each line of text in order. A line ends at CR
    // LF, a lone CR or a lone LF; the text ends at its end or at a NUL.
    void SetText(std::string_view text);
    // Empties every cell of the row, hidden columns included.
    void Clear();
    // Writes text into the first empty item and returns its index, or drops
    // it and returns -1 when no item is empty.
    int Add(std::string_view text);
    // A grid row's items cannot be inserted or deleted.
    [[noreturn]] void Insert(int index, std::string_view text);
    [[noreturn]] void Delete(int index);

private:
    MatrixGrid& grid_;
    int row_;
};

} // namespace brevanta
