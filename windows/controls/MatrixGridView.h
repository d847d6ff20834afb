#pragma once

#include "workbench/Listeners.h"
#include "workbench/StepMarks.h"
#include "workbench/UserSteps.h"

#include <QTableView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace brevanta {

class CellMarkDelegate;
class MatrixGrid;
class MatrixGridModel;

// A view of a workbench grid: no headers, fixed cells, lines between all of
// them, the current cell drawn selected. An editable grid keeps one in-place
// editor on its current cell at all times, also without the focus; every
// change of the editor's text becomes the cell's text at once.
class MatrixGridView : public QTableView {
    Q_OBJECT
public:
    // Cell interior and the line after it.
    static constexpr int kColumnWidth = 30;
    static constexpr int kRowHeight = 24;
    static constexpr int kLineWidth = 1;

    // Judges a typed 8-bit character code and returns it, or 0 to drop it.
    using KeyFilter = std::function<std::uint8_t(std::uint8_t)>;

    MatrixGridView(MatrixGrid& grid, KeyFilter keyFilter, QWidget* parent = nullptr);

    MatrixGrid& Grid() const { return grid_; }
    // The name people know this grid by ("Matrix 1"): the grid's accessible
    // name, and the start of its editor's, which goes on with the cell.
    void SetMatrixName(const QString& name);
    // The in-place editor, or null for a grid that cannot be edited.
    QLineEdit* Editor() const { return editor_; }

    // Runs `write`, a change the user made to the current cell in the
    // editor, as one edit of its kind: typed (keys, Delete among them), cut,
    // pasted (from the clipboard, a drop or the selection) or deleted from
    // the editor's menu. Unset, the change is written directly.
    using EditStep = std::function<void(CellEdit edit, const std::function<void()>& write)>;
    void SetEditStep(EditStep step) { editStep_ = std::move(step); }

    // The cells' size without the grid line after them, the width of a
    // marked cell's frame and of the grid lines: the constants above unless
    // a zoomed window sets others. A grid line wider than kLineWidth takes
    // its extra pixels from the cell before it, so that the cells' pitch
    // stays columnWidth + kLineWidth.
    void SetCellSize(int columnWidth, int rowHeight, int markFrameWidth, int lineWidth);

    // Draws the cells that the selected log line is about; none for nothing.
    void SetMark(const std::optional<CellMark>& mark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Typed characters: true when the event was dropped by the filter.
    bool FilterTypedCharacter(QKeyEvent* event);
    // Whether a key pressed in the editor moves the current cell instead.
    bool MovesCell(const QKeyEvent& event) const;
    void FollowGridCurrentCell();
    void PlaceEditor();
    void NameEditor();
    void RefreshEditorText();

    MatrixGrid& grid_;
    MatrixGridModel* model_;
    CellMarkDelegate* marks_;
    KeyFilter keyFilter_;
    QLineEdit* editor_ = nullptr;
    EditStep editStep_;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
