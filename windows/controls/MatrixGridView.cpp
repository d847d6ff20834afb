#include "windows/controls/MatrixGridView.h"

#include "windows/base/CellText.h"
#include "windows/base/EditMenuEntries.h"
#include "windows/base/KeyCodes.h"
#include "windows/base/QuietEditorText.h"
#include "windows/controls/CellMarkDelegate.h"
#include "windows/controls/MatrixGridModel.h"
#include "workbench/MatrixGrid.h"
#include "workbench/Spoken.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include <optional>
#include <utility>

namespace brevanta {

namespace {

// The in-place editor. Typing must reach it as key events, which the key
// filter judges: an input method would hand it text past the filter, so it
// tells the platform it takes none.
class CellEditor : public QLineEdit {
public:
    CellEditor(const MatrixGrid& grid, const CellMarkDelegate& marks, QWidget* parent)
        : QLineEdit(parent), grid_(grid), marks_(marks)
    {
    }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
    }

    // The kind of edit the editor is making now: a change of its text while
    // a key, a drop, a click or an entry of its menu is handled is of that
    // kind.
    CellEdit Edit() const
    {
        if (edit_) return *edit_;
        // The entries of the menu that change the text are Cut and Paste,
        // run below, Undo and Redo, which the program's history takes over,
        // and Delete, which is left.
        return menu_ ? CellEdit::Delete : CellEdit::Typing;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const CellEdit edit = event->matches(QKeySequence::Cut) ? CellEdit::Cut
            : event->matches(QKeySequence::Paste)               ? CellEdit::Paste
                                                                : CellEdit::Typing;
        Editing(edit, [&] { QLineEdit::keyPressEvent(event); });
    }
    void dropEvent(QDropEvent* event) override
    {
        Editing(CellEdit::Paste, [&] { QLineEdit::dropEvent(event); });
    }
    // The middle button pastes the selection of the desktop.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Editing(event->button() == Qt::MiddleButton ? CellEdit::Paste : CellEdit::Typing,
                [&] { QLineEdit::mouseReleaseEvent(event); });
    }
    // The edit menu is complete once it is polished, before it shows: its
    // Cut and Paste are taken over to run as edits of their kind.
    void childEvent(QChildEvent* event) override
    {
        QLineEdit::childEvent(event);
        if (event->type() != QEvent::ChildPolished) return;
        auto* menu = qobject_cast<QMenu*>(event->child());
        if (!menu) return;
        menu_ = menu;
        for (QAction* entry : menu->actions()) {
            if (DetachEditMenuEntry(*entry, *this, EditMenuEntry::Cut))
                connect(entry, &QAction::triggered, this, [this] { Editing(CellEdit::Cut, [this] { cut(); }); });
            else if (DetachEditMenuEntry(*entry, *this, EditMenuEntry::Paste))
                connect(entry, &QAction::triggered, this, [this] { Editing(CellEdit::Paste, [this] { paste(); }); });
        }
    }

    // The editor covers the current cell: a mark there shows as its frame
    // around the text being edited.
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (!marks_.Covers(grid_.Col(), grid_.Row())) return;
        QPainter painter(this);
        marks_.PaintFrame(painter, rect(), palette());
    }
    // Moved to another cell, whose mark may differ.
    void moveEvent(QMoveEvent* event) override
    {
        QLineEdit::moveEvent(event);
        update();
    }

private:
    template <typename Handle>
    void Editing(CellEdit edit, Handle handle)
    {
        const std::optional<CellEdit> outer = std::exchange(edit_, edit);
        try {
            handle();
        } catch (...) {
            edit_ = outer;
            throw;
        }
        edit_ = outer;
    }

    const MatrixGrid& grid_;
    const CellMarkDelegate& marks_;
    std::optional<CellEdit> edit_;
    // The edit menu while it is open.
    QPointer<QMenu> menu_;
};

// A fresh accessible object for the grid's editor, now standing on another
// cell: to a screen reader the editor on a new cell is a new object to
// present, never a repeat of the old focus.
void RenewEditorAccessible(QLineEdit* editor)
{
    if (!editor || !QAccessible::isActive()) return;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(editor))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

MatrixGridView::MatrixGridView(MatrixGrid& grid, KeyFilter keyFilter, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(new MatrixGridModel(grid, this)),
      marks_(new CellMarkDelegate(this)),
      keyFilter_(std::move(keyFilter))
{
    setModel(model_);
    setItemDelegate(marks_);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // A section holds the cell and the grid line after it.
    horizontalHeader()->setDefaultSectionSize(kColumnWidth + kLineWidth);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kLineWidth);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves between controls, never between cells.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);

    if (grid_.Editable()) {
        editor_ = new CellEditor(grid_, *marks_, viewport());
        editor_->setObjectName(QStringLiteral("editor"));
        editor_->setFrame(false);
        editor_->installEventFilter(this);
        // Entering the grid presents the cell with its place, also an empty one;
        // leaving it says nothing of the selection it drops.
        QuietFocusChanges(editor_);
        // The grid takes the focus through its editor.
        setFocusProxy(editor_);
        connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
            const auto write = [&] { grid_.SetCell(grid_.Col(), grid_.Row(), text.toStdString()); };
            if (editStep_) editStep_(static_cast<CellEditor*>(editor_)->Edit(), write);
            else write();
        });
    }

    connections_.push_back(grid_.CurrentChanged.ConnectScoped([this] { FollowGridCurrentCell(); }));
    connections_.push_back(grid_.CellChanged.ConnectScoped([this](int col, int row) {
        if (col == grid_.Col() && row == grid_.Row()) RefreshEditorText();
    }));
    connections_.push_back(grid_.AllCellsChanged.ConnectScoped([this] { RefreshEditorText(); }));
    connections_.push_back(grid_.ColCountChanged.ConnectScoped([this] { FollowGridCurrentCell(); }));
    connections_.push_back(grid_.RowCountChanged.ConnectScoped([this] { FollowGridCurrentCell(); }));

    FollowGridCurrentCell();
    RefreshEditorText();
}

void MatrixGridView::SetMark(const std::optional<CellMark>& mark)
{
    marks_->SetMark(mark);
    viewport()->update();
    if (editor_) editor_->update();
}

void MatrixGridView::SetCellSize(int columnWidth, int rowHeight, int markFrameWidth, int lineWidth)
{
    marks_->SetGridLineWidth(lineWidth);
    horizontalHeader()->setDefaultSectionSize(columnWidth + kLineWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight + kLineWidth);
    marks_->SetFrameWidth(markFrameWidth);
    viewport()->update();
    PlaceEditor();
}

void MatrixGridView::SetMatrixName(const QString& name)
{
    setAccessibleName(name);
    NameEditor();
}

void MatrixGridView::FollowGridCurrentCell()
{
    const QModelIndex cell = model_->index(grid_.Row(), grid_.Col());
    if (currentIndex() != cell) selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    else if (!selectionModel()->isSelected(cell)) selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    PlaceEditor();
}

void MatrixGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // QTableView would tell assistive technology that the focus went to the
    // cell, numbered as in Qt's own table with its headers; an editable
    // grid's focus is its editor, announced below.
    if (editor_) QAbstractItemView::currentChanged(current, previous);
    else QTableView::currentChanged(current, previous);
    if (!current.isValid()) return;
    const bool moved = current.column() != grid_.Col() || current.row() != grid_.Row();
    grid_.SetCurrent(current.column(), current.row());
    if (editor_ && moved) {
        {
            // A cell is entered with its whole text selected, so typing
            // replaces it. The editor is named for its new cell and shows
            // its text before it is presented there (below): no listener
            // hears the old text go ("Selection deleted").
            const QuietEditorText quiet(editor_,
                                        {QAccessible::TextRemoved, QAccessible::TextInserted, QAccessible::TextUpdated,
                                         QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved});
            {
                // With the focus, the new name is said as the editor arrives.
                std::optional<QuietEditorText> name;
                if (editor_->hasFocus())
                    name.emplace(editor_, std::initializer_list<QAccessible::Event>{QAccessible::NameChanged});
                NameEditor();
            }
            editor_->setText(CellText(grid_.Cell(grid_.Col(), grid_.Row())));
            editor_->selectAll();
        }
        // The editor on another cell is another object to a screen reader,
        // presented afresh, never a repeat of the old focus.
        RenewEditorAccessible(editor_);
    }
    PlaceEditor();
    NameEditor();
    // The keys go to the editor: it has the focus, now on its new cell.
    if (editor_ && editor_->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(editor_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void MatrixGridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // As for the current cell: Qt's table would number the cells with its
    // headers for assistive technology, and the editor is the selection.
    if (editor_) QAbstractItemView::selectionChanged(selected, deselected);
    else QTableView::selectionChanged(selected, deselected);
}

void MatrixGridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (editor_) return; // the editor has the focus and says its cell
    // Entering the result reads its current cell, after Qt has told
    // assistive technology of the grid's own focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
            QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
            QAccessibleInterface* cell = cells ? cells->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
            if (!cell) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(table->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void MatrixGridView::RefreshEditorText()
{
    if (!editor_) return;
    const QString text = CellText(grid_.Cell(grid_.Col(), grid_.Row()));
    // Writes that come from the editor itself find it showing them already;
    // anything else written into the current cell replaces what it shows.
    if (editor_->text() == text) return;
    // Not the user's editing: a screen reader would hear the old text go as
    // a deletion, which after a paste it takes for a cut ("Cut selection to
    // clipboard"). What changed the cell says so itself.
    const QuietEditorText quiet(editor_,
                                {QAccessible::TextRemoved, QAccessible::TextInserted, QAccessible::TextUpdated,
                                 QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved});
    editor_->setText(text);
    editor_->selectAll();
}

void MatrixGridView::PlaceEditor()
{
    if (!editor_) return;
    // Over the cell, up to the grid lines round it.
    const QRect cell = visualRect(model_->index(grid_.Row(), grid_.Col()))
                           .adjusted(0, 0, -marks_->ExtraGridLine(), -marks_->ExtraGridLine());
    if (cell.isEmpty()) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(cell);
    editor_->show();
}

// The editor's name says the grid and the cell, so that a screen reader
// arriving on it says where it is. Rows and columns count from 1, as a
// screen reader counts table cells, and as cells are numbered in algebra
// class.
void MatrixGridView::NameEditor()
{
    if (!editor_) return;
    const QString name = Text(EditorName(accessibleName().toStdString(), grid_.Col(), grid_.Row()));
    // Setting the name raises the name change that a screen reader reads out
    // for the control with the focus, even when it is the same name again.
    if (editor_->accessibleName() != name) editor_->setAccessibleName(name);
}

void MatrixGridView::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceEditor();
}

void MatrixGridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    PlaceEditor();
}

bool MatrixGridView::FilterTypedCharacter(QKeyEvent* event)
{
    const auto typed = TypedCharacter(*event);
    if (!typed) return false;
    return keyFilter_(*typed) == 0;
}

bool MatrixGridView::MovesCell(const QKeyEvent& event) const
{
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Left: {
        // At the left end of the text (nothing or everything selected) the
        // caret cannot go further, so the next cell to the left is meant.
        const int start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
        const int end = editor_->hasSelectedText() ? editor_->selectionEnd() : start;
        return start == 0 && (end == 0 || end == editor_->text().size());
    }
    case Qt::Key_Right: {
        const int start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
        const int end = editor_->hasSelectedText() ? editor_->selectionEnd() : start;
        return end == editor_->text().size() && (start == 0 || start == end);
    }
    default:
        return false;
    }
}

bool MatrixGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (MovesCell(*key)) {
            QTableView::keyPressEvent(key);
            return true;
        }
        // A character the filter drops goes no further: the editor neither
        // inserts it nor acts on it.
        if (FilterTypedCharacter(key)) return true;
        // A kept character typed over the selection replaces it: a listener
        // hears the character, not a deletion besides ("Selection deleted").
        const auto typed = TypedCharacter(*key);
        if (typed && *typed >= 0x20 && *typed != 0x7f && editor_->hasSelectedText()) {
            const QuietEditorText quiet(
                editor_, {QAccessible::TextRemoved, QAccessible::TextUpdated, QAccessible::TextSelectionChanged});
            static_cast<QObject*>(editor_)->event(key);
            return true;
        }
        return false;
    }
    return QTableView::eventFilter(watched, event);
}

void MatrixGridView::keyPressEvent(QKeyEvent* event)
{
    // Typed characters are the filter's alone: nothing else is done with
    // them, kept or not (no jumping to a cell by its text).
    if (TypedCharacter(*event)) {
        FilterTypedCharacter(event);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace brevanta
