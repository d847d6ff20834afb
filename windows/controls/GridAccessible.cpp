/*
 * Builds the accessibility tree of an editable MatrixGridView: the grid as a table, every other
 * cell as a read-only cell made on demand, and the in-place line edit as the current cell.
 * MakeGridAccessible chooses by class name. It answers for a MatrixGridView only when its grid is
 * editable, and for a QLineEdit only when that edit is such a view's editor.
 * GridAccessible::cellAt decides for each place: the editor's interface while the editor is
 * visible on the current cell, otherwise a CellAccessible. That cell is registered with
 * QAccessible and kept by row and column, and its id is deleted with the grid's interface. Cells
 * reach the view through a QPointer and read the model live, so each answer first checks isValid.
 */
#include "windows/controls/GridAccessible.h"

#include "windows/base/CellText.h"
#include "windows/controls/MatrixGridView.h"
#include "workbench/MatrixGrid.h"
#include "workbench/Spoken.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QLineEdit>
#include <QMap>
#include <QPointer>

namespace brevanta {

namespace {

// Row-major child index: row 2, column 3 of a 4-column grid is 2*4+3 = 11, and
// GridAccessible::child takes 11 back to 11/4 = 2 and 11%4 = 3.
int ChildIndex(int row, int col, int cols)
{
    return row * cols + col;
}

// A cell of the grid that the editor does not stand on: read-only text
// with its place ("5, row 2, column 3"), the model's accessible text.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(MatrixGridView* view, int row, int col) : view_(view), row_(row), col_(col) { }

    // False once the view is destroyed, has no model, or the model has shrunk below this cell's
    // row or column. Cells kept in the grid's cache then stay registered but answer nothing.
    bool isValid() const override
    {
        return view_ && view_->model() && row_ < view_->model()->rowCount() && col_ < view_->model()->columnCount();
    }
    // A cell has no QObject: Qt knows it only by the id it was registered under in cellAt.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name carries text: the model's AccessibleTextRole for this cell. Value,
        // Description and the other kinds come back empty.
        if (!isValid() || t != QAccessible::Name) return {};
        return Index().data(Qt::AccessibleTextRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!isValid()) return {};
        // visualRect is in viewport coordinates, and accessibility rectangles are on-screen ones,
        // so the corner is mapped to global.
        const QRect cell = view_->visualRect(Index());
        return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        s.readOnly = true;
        const QRect shown = view_->viewport()->rect();
        // Marked invisible while the view is hidden or while the cell is scrolled out of the
        // viewport, so a reader can tell the cells on screen.
        if (!view_->isVisible() || !shown.intersects(view_->visualRect(Index()))) s.invisible = true;
        // False when the view has no selection model.
        s.selected = view_->selectionModel() && view_->selectionModel()->isSelected(Index());
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The only extra interface is the table cell one; every other kind asked for gives null.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // The table cell interface.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Needs a model: every caller checks isValid first.
    QModelIndex Index() const { return view_->model()->index(row_, col_); }

    QPointer<MatrixGridView> view_;
    int row_;
    int col_;
};

// The in-place editor, on the current cell: an editable text named by its
// matrix and cell ("Matrix 1, row 2, column 3"), whose place in the tree is
// that cell's.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleTableCellInterface {
public:
    EditorAccessible(QLineEdit* editor, MatrixGridView* view)
        : QAccessibleWidget(editor, QAccessible::EditableText), view_(view)
    {
    }

    QLineEdit* Editor() const { return static_cast<QLineEdit*>(widget()); }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QString text(QAccessible::Text t) const override
    {
        // Value is the edit's live text. Name and the other kinds come from QAccessibleWidget,
        // that is, from the edit's accessible name.
        if (t == QAccessible::Value) return Editor()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        s.selectable = true;
        // Always reported selected, because the editor only ever stands on the current cell.
        s.selected = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface, over the line edit's own.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Both offsets start at 0, so an index other than 0, or no selected text, reports an empty
        // selection.
        if (selectionIndex != 0 || !Editor()->hasSelectedText()) return;
        *startOffset = Editor()->selectionStart();
        *endOffset = Editor()->selectionEnd();
    }
    int selectionCount() const override { return Editor()->hasSelectedText() ? 1 : 0; }
    // A line edit has a single selection, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) Editor()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length: offsets 2 to 5 select 3 characters from offset 2.
        if (selectionIndex == 0) Editor()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Editor()->cursorPosition(); }
    void setCursorPosition(int position) override { Editor()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // Half-open range: for the text "12.5", offsets 1 to 3 give "2.".
        return Editor()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Editor()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The box's left edge is the advance of the text before the offset. Its width is that of
        // the character, or 1 pixel past the end, where only the caret stands.
        const QFontMetrics metrics = Editor()->fontMetrics();
        const QString text = Editor()->text();
        const int x = metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const QRect box = Editor()->contentsRect();
        // Centred in the contents: for contents 20 pixels high and a font 14 high, the box starts
        // 3 pixels down.
        const int top = box.top() + (box.height() - metrics.height()) / 2;
        return QRect(Editor()->mapToGlobal(QPoint(box.left() + x, top)), QSize(width, metrics.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point comes in screen coordinates and is mapped into the edit before asking for the
        // caret position there.
        return Editor()->cursorPositionAt(Editor()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        (void)offset;
        *startOffset = 0;
        *endOffset = characterCount();
        // No text attributes: the whole text is one run with none.
        return {};
    }
    // A single line: its line, wherever the offset, even at its end, is
    // the whole text, so a screen reader reads the value on arrival.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        // Line, paragraph and no boundary all give the whole text from 0 to its length, even at an
        // offset at or past the end.
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
            || boundary == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = characterCount();
            return Editor()->text();
        }
        // Character, word and sentence boundaries fall back on Qt's default, which works through
        // text() and characterCount() above.
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }

    // The table cell interface: the current cell's.
    bool isSelected() const override { return true; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The current cell's place; 0 once the view is gone.
    int columnIndex() const override { return view_ ? view_->currentIndex().column() : 0; }
    int rowIndex() const override { return view_ ? view_->currentIndex().row() : 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<MatrixGridView> view_;
};

// The editable grid as a table of its cells, row by row, without the
// headers it never shows; the editor stands for the current cell.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(MatrixGridView* view) : QAccessibleWidget(view, QAccessible::Table) { }
    ~GridAccessible() override
    {
        // Every CellAccessible made by cellAt is owned by QAccessible's registry under its id.
        // Deleting the ids here frees the cells together with the grid's interface.
        for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    }

    MatrixGridView* View() const { return static_cast<MatrixGridView*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Every cell counts, and nothing else: 3 rows of 4 columns make 12 children.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = columnCount();
        // The check for zero columns keeps the division below from dividing by zero.
        if (index < 0 || cols == 0 || index >= childCount()) return nullptr;
        return cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        // The editor answers with the current cell's index, matching cellAt, which gives the
        // editor in that cell's place.
        if (child->object() && child->object() == View()->Editor()) {
            const QModelIndex current = View()->currentIndex();
            return current.isValid() ? ChildIndex(current.row(), current.column(), columnCount()) : -1;
        }
        // A linear search of the cache. A cached cell whose place now lies outside the model gives
        // -1.
        for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key().first < rowCount() && it.key().second < columnCount()
                    ? ChildIndex(it.key().first, it.key().second, columnCount())
                    : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into the viewport, where indexAt works.
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    // The table interface.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Out-of-range places give null, so a cell is never made or cached for them.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        const QModelIndex current = View()->currentIndex();
        QLineEdit* editor = View()->Editor();
        // Only a visible editor stands for the cell. A hidden one leaves the ordinary read-only
        // cell in its place.
        if (editor && current.row() == row && current.column() == column && editor->isVisible())
            return QAccessible::queryAccessibleInterface(editor);
        const auto key = qMakePair(row, column);
        if (const auto found = cells_.constFind(key); found != cells_.constEnd())
            return QAccessible::accessibleInterface(found.value());
        auto* cell = new CellAccessible(View(), row, column);
        // Registering hands the cell to QAccessible and gives the id it is kept under. Later calls
        // for the same place return this same interface.
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Descriptions are the workbench's headings as text, though the view shows no headers.
    QString columnDescription(int column) const override { return Text(ColumnHeading(column)); }
    QString rowDescription(int row) const override { return Text(RowHeading(row)); }
    // No model means no rows or columns, so the table then has no children.
    int columnCount() const override { return View()->model() ? View()->model()->columnCount() : 0; }
    int rowCount() const override { return View()->model() ? View()->model()->rowCount() : 0; }
    // The current cell is the only selection. No whole row or column is ever selected, and the
    // calls to select one refuse.
    int selectedCellCount() const override { return View()->currentIndex().isValid() ? 1 : 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const QModelIndex current = View()->currentIndex();
        if (!current.isValid()) return {};
        return {cellAt(current.row(), current.column())};
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells are made on demand for a place in the grid and read the model
    // live, so a change of the model leaves nothing stale to drop.
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    // Mutable because the const cellAt fills it. It is keyed by (row, column) and holds registry
    // ids, not pointers.
    mutable QMap<QPair<int, int>, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object)
{
    // Matched by exact class name: a subclass of MatrixGridView or QLineEdit is not taken here.
    if (className == QLatin1String(MatrixGridView::staticMetaObject.className())) {
        auto* view = static_cast<MatrixGridView*>(object);
        // A grid without an editor keeps Qt's own table, cells and all.
        // (Asked by the grid, which may be asked before its editor exists.)
        if (view->Grid().Editable()) return new GridAccessible(view);
        return nullptr;
    }
    if (className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        auto* editor = static_cast<QLineEdit*>(object);
        QWidget* viewport = editor->parentWidget();
        // The editor sits on the view's viewport, so the view is its grandparent. Only that view's
        // own editor gets an EditorAccessible.
        auto* view = viewport ? qobject_cast<MatrixGridView*>(viewport->parentWidget()) : nullptr;
        if (view && view->Editor() == editor) return new EditorAccessible(editor, view);
    }
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace brevanta
