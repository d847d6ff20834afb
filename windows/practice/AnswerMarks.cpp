/*
 * Draws the verdict of a checked cell in two places. AnswerMarkDelegate tints the background and
 * text colour in initStyleOption, then paint lets the base delegate draw the cell before
 * PaintAnswerMark adds the frame and the sign on top. Both ask the VerdictOf callback on every
 * paint, so a repaint is enough to show new verdicts. PaintAnswerMark and AnswerSignRoom share
 * SignSize and kFrameWidth, so the room kept free in an editor matches where the sign is drawn.
 */
#include "windows/practice/AnswerMarks.h"

#include "windows/base/ProgramColours.h"

#include <QPainter>
#include <QPainterPath>

namespace brevanta {

namespace {

constexpr int kFrameWidth = 2;

bool IsRight(CellVerdict verdict)
{
    return verdict == CellVerdict::Right;
}

// The sign's side in pixels is a third of the cell height but at least 6: a 24-pixel row gives 8,
// and a 15-pixel row gives 6 rather than 5.
int SignSize(int height)
{
    return std::max(6, height / 3);
}

} // namespace

AnswerMarkDelegate::AnswerMarkDelegate(VerdictOf verdictOf, QObject* parent)
    : QStyledItemDelegate(parent), verdictOf_(std::move(verdictOf))
{
}

void AnswerMarkDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const CellVerdict verdict = verdictOf_(index.row(), index.column());
    // An unchecked cell keeps the base style. A selected cell keeps its selection colours, so only
    // the frame and the sign drawn in paint mark it.
    if (verdict == CellVerdict::Unchecked || (option->state & QStyle::State_Selected)) return;
    option->backgroundBrush = IsRight(verdict) ? kRightTint : kWrongTint;
    option->palette.setColor(QPalette::Text, kText);
}

void AnswerMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    PaintAnswerMark(*painter, option.rect, verdictOf_(index.row(), index.column()), option.palette);
}

int AnswerSignRoom(int height)
{
    // The sign's width plus the frame and a 2-pixel gap: a 25-pixel row needs 8 + 4 + 2 = 14
    // pixels.
    return SignSize(height) + 2 * kFrameWidth + 2;
}

void PaintAnswerMark(QPainter& painter, const QRect& cell, CellVerdict verdict, const QPalette& palette)
{
    if (verdict == CellVerdict::Unchecked) return;
    const bool right = IsRight(verdict);
    // The sign sits on the light tint, in the designed dark colour; the
    // frame borders the grid too, and stands out from a dark one.
    const QColor colour = right ? AnswerMarkDelegate::kRightFrame : AnswerMarkDelegate::kWrongFrame;
    const ProgramColours colours = ColoursFor(palette);
    const QColor frameColour = right ? colours.rightFrame : colours.wrongFrame;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The frame: solid for right, dashes for wrong.
    QPen frame(frameColour, kFrameWidth, right ? Qt::SolidLine : Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    if (!right) frame.setDashPattern({2, 1.5});
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by half the pen width on each side, and by one pixel more at the
    // right and bottom, so the whole 2-pixel stroke stays inside the cell.
    painter.drawRect(
        QRectF(cell).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0 - 1, -kFrameWidth / 2.0 - 1));
    // The sign, beside the text at the cell's right: a tick or a cross.
    const int size = SignSize(cell.height());
    // The sign's right edge sits kFrameWidth + 2 pixels inside the cell, centred vertically, which
    // is the width AnswerSignRoom reserves.
    const QRectF sign(cell.right() - kFrameWidth - 2 - size + 1, cell.center().y() - size / 2.0, size, size);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    if (right) {
        // The tick starts 55% of the way down the left side, dips to the bottom at 38% of the
        // width, and rises to the top-right corner.
        path.moveTo(sign.left(), sign.top() + sign.height() * 0.55);
        path.lineTo(sign.left() + sign.width() * 0.38, sign.bottom());
        path.lineTo(sign.right(), sign.top());
    } else {
        path.moveTo(sign.topLeft());
        path.lineTo(sign.bottomRight());
        path.moveTo(sign.topRight());
        path.lineTo(sign.bottomLeft());
    }
    painter.drawPath(path);
    painter.restore();
}

} // namespace brevanta
