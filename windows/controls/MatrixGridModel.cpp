/*
 * Adapts a workbench grid to Qt's table model: row and column counts and cell texts are read live
 * from the grid, and the grid's change announcements become the model's signals. The constructor
 * subscribes to the grid through scoped connections kept in connections_, so they last as long as
 * the model. A count change arrives as a pair: the "changing" announcement opens an insert or a
 * removal and records which one in a flag, and the "changed" announcement reads that flag to close
 * it. An optional note callback supplies tooltips and accessible descriptions.
 */
#include "windows/controls/MatrixGridModel.h"

#include "windows/base/CellText.h"
#include "workbench/MatrixGrid.h"
#include "workbench/Spoken.h"

namespace brevanta {

MatrixGridModel::MatrixGridModel(MatrixGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid)
{
    connections_.push_back(grid_.CellChanged.ConnectScoped([this](int col, int row) {
        // A cell outside the grid's current extent has no index to announce.
        if (col < grid_.ColCount() && row < grid_.RowCount()) {
            const QModelIndex cell = index(row, col);
            emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
        }
    }));
    connections_.push_back(grid_.AllCellsChanged.ConnectScoped([this] {
        emit dataChanged(index(0, 0), index(grid_.RowCount() - 1, grid_.ColCount() - 1),
                         {Qt::DisplayRole, Qt::EditRole});
    }));
    connections_.push_back(grid_.ColCountChanging.ConnectScoped([this](int from, int to) {
        insertingColumns_ = to > from;
        // Going from 3 to 5 columns inserts columns 3 and 4; going from 5 to 3 removes those same
        // two, from `to` up to `from - 1`.
        if (insertingColumns_) beginInsertColumns({}, from, to - 1);
        else beginRemoveColumns({}, to, from - 1);
    }));
    connections_.push_back(grid_.ColCountChanged.ConnectScoped([this] {
        if (insertingColumns_) endInsertColumns();
        else endRemoveColumns();
    }));
    connections_.push_back(grid_.RowCountChanging.ConnectScoped([this](int from, int to) {
        insertingRows_ = to > from;
        if (insertingRows_) beginInsertRows({}, from, to - 1);
        else beginRemoveRows({}, to, from - 1);
    }));
    connections_.push_back(grid_.RowCountChanged.ConnectScoped([this] {
        if (insertingRows_) endInsertRows();
        else endRemoveRows();
    }));
}

int MatrixGridModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : grid_.RowCount();
}

int MatrixGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant MatrixGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        const QString note = CellNoteAt(index.column(), index.row());
        // An empty note returns an invalid QVariant, so the cell shows no tooltip.
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    // A screen reader reads a cell by this text: its value and its place.
    if (role == Qt::AccessibleTextRole)
        return QString::fromStdString(SpokenCell(grid_.Cell(index.column(), index.row()), index.column(), index.row()));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return CellText(grid_.Cell(index.column(), index.row()));
}

void MatrixGridModel::SetCellNote(CellNote note)
{
    note_ = std::move(note);
    // Any cell's note may now differ, so the notes of every cell are announced as changed.
    CellNotesChanged();
}

void MatrixGridModel::CellNotesChanged()
{
    emit dataChanged(index(0, 0), index(grid_.RowCount() - 1, grid_.ColCount() - 1),
                     {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

QVariant MatrixGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The headers are never shown, yet Qt's accessible table lists them, and
    // a screen reader says a cell's row and column by them: "Column 2" says
    // more than a bare "2".
    if (role == Qt::AccessibleTextRole)
        return Text(orientation == Qt::Horizontal ? ColumnHeading(section) : RowHeading(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MatrixGridModel::flags(const QModelIndex& index) const
{
    // Without Qt::ItemIsEditable, QTableView never opens an editor of its own on a cell.
    if (!index.isValid()) return Qt::NoItemFlags;
    // Editing goes through the grid's own in-place editor, not Qt's.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace brevanta
