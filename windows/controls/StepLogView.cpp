#include "windows/controls/StepLogView.h"

#include "workbench/Fields.h"
#include "workbench/Spoken.h"
#include "workbench/StepMarks.h"

#include <QAccessible>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace brevanta {

StepLogModel::StepLogModel(StepLog& log, QObject* parent) : QAbstractListModel(parent), log_(log)
{
    connections_.push_back(log_.AboutToClear.ConnectScoped([this] { beginResetModel(); }));
    connections_.push_back(log_.Cleared.ConnectScoped([this] { endResetModel(); }));
    connections_.push_back(log_.LineAboutToBeAdded.ConnectScoped([this](int row) { beginInsertRows({}, row, row); }));
    connections_.push_back(log_.LineAdded.ConnectScoped([this](int) { endInsertRows(); }));
}

int StepLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : log_.Count();
}

QVariant StepLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= log_.Count()) return {};
    const std::string& line = log_.Items()[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return QString::fromStdString(line);
    // A screen reader reads the line itself, the separator in words.
    if (role == Qt::AccessibleTextRole) return QString::fromStdString(SpokenLogLine(line));
    if (role == Qt::AccessibleDescriptionRole) return QString::fromStdString(DescribeStep(log_.Step(index.row())));
    return {};
}

namespace {

// Every line is the same fixed height, whatever the font.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit FixedHeightDelegate(StepLogView* view) : QStyledItemDelegate(view), view_(view) { }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), view_->ItemHeight()};
    }
    // The views relay their lines when a delegate says its sizes changed.
    void HeightChanged() { emit sizeHintChanged({}); }

private:
    StepLogView* view_;
};

} // namespace

StepLogView::StepLogView(StepLog& log, std::function<void()> activate, QWidget* parent)
    : QListView(parent), log_(log), activate_(std::move(activate))
{
    setModel(new StepLogModel(log_, this));
    setItemDelegate(new FixedHeightDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTextElideMode(Qt::ElideNone);
    connections_.push_back(log_.FontChanged.ConnectScoped([this] { FollowFontName(); }));
    // The emptied log has reset the model, which leaves the scroll position
    // where it was; the new product's account is read from its first line.
    connections_.push_back(log_.Cleared.ConnectScoped([this] { scrollToTop(); }));
    FollowFontName();
}

void StepLogView::SetItemHeight(int height)
{
    if (height == itemHeight_) return;
    itemHeight_ = height;
    static_cast<FixedHeightDelegate*>(itemDelegate())->HeightChanged();
}

void StepLogView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    const QModelIndexList lines = selectionModel()->selectedRows();
    log_.SetItemIndex(lines.isEmpty() ? StepLog::kNoItem : lines.front().row());
}

void StepLogView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    if (model()->rowCount() == 0 || event->reason() == Qt::MouseFocusReason) return;
    // Entering the log reads a line: the current one, else the first, made
    // current as Qt does for a list entered from the keyboard (current, not
    // selected: the grids' marks stay as they are).
    if (!currentIndex().isValid())
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // Qt tells assistive technology of the list's focus once this returns;
    // the line's comes after it, or the list would have the last word.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void StepLogView::FollowFontName()
{
    // Only the family changes; size and style stay those of the window.
    QFont f = font();
    f.setFamily(QString::fromStdString(log_.FontName()));
    setFont(f);
}

void StepLogView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Anywhere in the list, on a line or not.
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && activate_) activate_();
}

void StepLogView::keyPressEvent(QKeyEvent* event)
{
    // What the double click does must be within reach of the keyboard too.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (activate_) activate_();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace brevanta
