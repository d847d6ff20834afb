#pragma once

#include "workbench/Listeners.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace brevanta {

class MatrixGrid;

// Presents a workbench grid to a QTableView: rows and columns are the grid's
// visible extent, the texts are read from the grid itself (no copy is kept),
// and the grid's announcements become the model's signals.
class MatrixGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MatrixGridModel(MatrixGrid& grid, QObject* parent = nullptr);

    MatrixGrid& Grid() const { return grid_; }

    // Words about a cell beyond its text ("wrong: empty"): its tooltip and
    // its description for assistive technology; "" for none. Unset, cells
    // have neither.
    using CellNote = std::function<QString(int col, int row)>;
    void SetCellNote(CellNote note);
    QString CellNoteAt(int col, int row) const { return note_ ? note_(col, row) : QString(); }
    // The notes may have changed: views and assistive technology ask again.
    void CellNotesChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    MatrixGrid& grid_;
    CellNote note_;
    bool insertingColumns_ = false;
    bool insertingRows_ = false;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
