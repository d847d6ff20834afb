#include "windows/controls/CellMarkDelegate.h"

#include "windows/base/ProgramColours.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace brevanta {

void CellMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The selected (current) cell keeps its colours: they say where the
    // user is, and the frame alone says that it is marked as well.
    if (!Covers(index.column(), index.row()) || (option->state & QStyle::State_Selected)) return;
    option->backgroundBrush = kTint;
    option->palette.setColor(QPalette::Text, kText);
}

void CellMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (extraLine_ <= 0) {
        QStyledItemDelegate::paint(painter, option, index);
        if (Covers(index.column(), index.row())) PaintFrame(*painter, option.rect, option.palette);
        return;
    }
    // The table draws a one-pixel line after each cell; a wider line grows
    // into the cell, in the table's own grid colour.
    const QRect& r = option.rect;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    painter->fillRect(QRect(r.right() - extraLine_ + 1, r.top(), extraLine_, r.height()), grid);
    painter->fillRect(QRect(r.left(), r.bottom() - extraLine_ + 1, r.width(), extraLine_), grid);
    QStyleOptionViewItem inner(option);
    inner.rect.adjust(0, 0, -extraLine_, -extraLine_);
    QStyledItemDelegate::paint(painter, inner, index);
    if (Covers(index.column(), index.row())) PaintFrame(*painter, inner.rect, option.palette);
}

void CellMarkDelegate::PaintFrame(QPainter& painter, const QRect& cell, const QPalette& palette) const
{
    const int w = frameWidth_;
    const QColor colour = ColoursFor(palette).markFrame;
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), w), colour);
    painter.fillRect(QRect(cell.left(), cell.bottom() - w + 1, cell.width(), w), colour);
    painter.fillRect(QRect(cell.left(), cell.top() + w, w, cell.height() - 2 * w), colour);
    painter.fillRect(QRect(cell.right() - w + 1, cell.top() + w, w, cell.height() - 2 * w), colour);
}

} // namespace brevanta
