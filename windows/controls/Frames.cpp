#include "windows/controls/Frames.h"

#include <QPainter>

#include <algorithm>

namespace brevanta {

namespace {

// One bevel ring of a rectangle: the top and left edges in `topLeft`, the
// right and bottom edges (with both of their corners) in `bottomRight`.
void Frame3D(QPainter& painter, QRect r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}

// A bevel `width` pixels wide: as many rings, one inside the other.
void Frame3D(QPainter& painter, QRect r, int width, const QColor& topLeft, const QColor& bottomRight)
{
    for (int ring = 0; ring < width; ++ring)
        Frame3D(painter, r.adjusted(ring, ring, -ring, -ring), topLeft, bottomRight);
}

} // namespace

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBevel::SetLineWidth(int width)
{
    lineWidth_ = std::max(1, width);
    update();
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), lineWidth_, palette().color(QPalette::Dark));
    painter.fillRect(0, lineWidth_, width(), lineWidth_, palette().color(QPalette::Light));
}

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    // Opaque: the panel covers whatever lies beneath it, the lines included.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const int w = lineWidth_;
    Frame3D(painter, rect(), w, shadow, highlight); // lowered
    Frame3D(painter, rect().adjusted(w, w, -w, -w), w, highlight, shadow); // raised
}

void TPanel::SetBevelWidth(int width)
{
    lineWidth_ = std::max(1, width);
    update();
}

} // namespace brevanta
