/*
 * Lays out and paints matrices on a paged device. Equation::Fit measures every MatrixBlock at one
 * point size, shrinking it until the line fits, and Equation::Draw then places the blocks left to
 * right with operators between them, all centred on one middle line. A block's Width, BodyHeight
 * and Draw read the lengths its last Measure cached, so Measure, run here by Fit, comes first.
 * Page turns millimetres and fonts into the device's own units.
 */
#include "windows/base/PageMatrix.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace brevanta {

namespace {

const QString kTimes = QStringLiteral("\u00D7");

} // namespace

QFont PageFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

MatrixBlock::MatrixBlock(PageRows rows, QString label) : rows_(std::move(rows)), label_(std::move(label))
{
}

// The column count comes from the first row, and entries past it in longer rows are ignored. Each
// column is as wide as its widest entry, and never narrower than the room sample, or "0" when none
// is set.
void MatrixBlock::Measure(const Page& page, const QFont& font)
{
    font_ = font;
    const QFontMetricsF metrics = page.Metrics(font);
    const double least = metrics.horizontalAdvance(room_.isEmpty() ? QStringLiteral("0") : room_);
    widths_.assign(rows_.empty() ? 0 : static_cast<std::size_t>(rows_.front().size()), least);
    for (const QStringList& row : rows_)
        for (qsizetype c = 0; c < row.size() && static_cast<std::size_t>(c) < widths_.size(); ++c)
            widths_[static_cast<std::size_t>(c)] = std::max(widths_[static_cast<std::size_t>(c)],
                                                            metrics.horizontalAdvance(row[c]));
    // The font height serves as the em: columns are 0.8 em apart, and a row takes rowLines_ line
    // spacings.
    em_ = metrics.height();
    gap_ = 0.8 * em_;
    rowHeight_ = rowLines_ * metrics.lineSpacing();
    ascent_ = metrics.ascent();
    if (label_.isEmpty()) {
        labelHeight_ = 0;
        labelWidth_ = 0;
        return;
    }
    // The label is measured in its own, smaller font and given 1.6 of its line spacings, which
    // leaves space above the brackets.
    const QFontMetricsF labelMetrics = page.Metrics(LabelFont());
    labelHeight_ = 1.6 * labelMetrics.lineSpacing();
    labelWidth_ = labelMetrics.horizontalAdvance(label_);
}

// An inset on each side, the columns, and a gap between each pair: with em 10 and columns 10 and
// 20 wide, 7 + 10 + 8 + 20 + 7 = 52.
double MatrixBlock::BodyWidth() const
{
    double width = 2 * Inset();
    for (double w : widths_) width += w;
    if (!widths_.empty()) width += gap_ * static_cast<double>(widths_.size() - 1);
    return width;
}

double MatrixBlock::Width() const
{
    return std::max(BodyWidth(), labelWidth_);
}

QFont MatrixBlock::LabelFont() const
{
    return PageFont(std::max(6.0, font_.pointSizeF() * 0.8));
}

void MatrixBlock::Draw(QPainter& painter, double left, double labelTop, double middle) const
{
    if (!label_.isEmpty()) {
        painter.setFont(LabelFont());
        painter.drawText(QPointF(left + (Width() - labelWidth_) / 2, labelTop + painter.fontMetrics().ascent()),
                         label_);
    }
    const double bodyWidth = BodyWidth();
    // Body and label share one width, and the narrower of them is centred in it.
    const double x0 = left + (Width() - bodyWidth) / 2;
    const double top = middle - BodyHeight() / 2;
    const double bottom = top + BodyHeight();
    const double serif = 0.3 * em_;
    QPen pen = painter.pen();
    pen.setWidthF(0.06 * em_);
    painter.setPen(pen);
    const double right = x0 + bodyWidth;
    painter.drawPolyline(
        QPolygonF({QPointF(x0 + serif, top), QPointF(x0, top), QPointF(x0, bottom), QPointF(x0 + serif, bottom)}));
    painter.drawPolyline(QPolygonF(
        {QPointF(right - serif, top), QPointF(right, top), QPointF(right, bottom), QPointF(right - serif, bottom)}));
    painter.setFont(font_);
    const QFontMetricsF metrics(font_, painter.device());
    // First baseline: the 0.15 em that is half of BodyHeight's extra 0.3 em, plus the text centred
    // within its row.
    double y = top + 0.15 * em_ + (rowHeight_ - metrics.height()) / 2 + ascent_;
    for (const QStringList& row : rows_) {
        double x = x0 + Inset();
        for (qsizetype c = 0; c < row.size() && static_cast<std::size_t>(c) < widths_.size(); ++c) {
            const double width = widths_[static_cast<std::size_t>(c)];
            // Right-aligned: each entry ends at its column's right edge.
            if (!row[c].isEmpty()) painter.drawText(QPointF(x + width - metrics.horizontalAdvance(row[c]), y), row[c]);
            x += width + gap_;
        }
        y += rowHeight_;
    }
}

void Equation::Fit(const Page& page, double width, double points, double smallest)
{
    while (true) {
        const QFont font = PageFont(points);
        for (MatrixBlock& block : blocks_) block.Measure(page, font);
        const QFontMetricsF metrics = page.Metrics(font);
        // An operator's slot is its sign with one font height of space on each side.
        operatorWidth_ = metrics.horizontalAdvance(kTimes) + 2 * metrics.height();
        width_ = operatorWidth_ * static_cast<double>(blocks_.size() - 1);
        for (const MatrixBlock& block : blocks_) width_ += block.Width();
        if (width_ <= width || points <= smallest) break;
        points = std::max(smallest, points * width / width_ * 0.98);
    }
    points_ = points;
    bodyHeight_ = 0;
    labelHeight_ = 0;
    // The tallest body and the tallest label set the heights, so that every block shares one label
    // top and one middle.
    for (const MatrixBlock& block : blocks_) {
        bodyHeight_ = std::max(bodyHeight_, block.BodyHeight());
        labelHeight_ = std::max(labelHeight_, block.LabelHeight());
    }
}

void Equation::Draw(QPainter& painter, double left, double top) const
{
    const QFont font = PageFont(points_);
    const double middle = top + labelHeight_ + bodyHeight_ / 2;
    double x = left;
    const QString operators[] = {kTimes, QStringLiteral("=")};
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        blocks_[i].Draw(painter, x, top, middle);
        x += blocks_[i].Width();
        if (i + 1 == blocks_.size()) break;
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        // The first operator is "×" and every later one is "="; three blocks give A × B = C.
        const QString& op = operators[std::min<std::size_t>(i, 1)];
        // The sign is centred across its slot, with its ink centred vertically on the middle line.
        painter.drawText(QPointF(x + (operatorWidth_ - metrics.horizontalAdvance(op)) / 2,
                                 middle + (metrics.ascent() - metrics.descent()) / 2),
                         op);
        x += operatorWidth_;
    }
}

} // namespace brevanta
