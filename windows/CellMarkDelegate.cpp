#include "CellMarkDelegate.h"

#include "ProgramColours.h"

#include <QPainter>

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
    QStyledItemDelegate::paint(painter, option, index);
    if (Covers(index.column(), index.row())) PaintFrame(*painter, option.rect, option.palette);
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
