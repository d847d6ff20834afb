#include "Frames.h"

#include <QPainter>

namespace brevanta {

namespace {

// One bevel ring of a rectangle: the top and left edges in `topLeft`, the
// right and bottom edges (with both of their corners) in `bottomRight`.
void Frame3D(QPainter& painter, QRect r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}

} // namespace

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, palette().color(QPalette::Dark));
    painter.fillRect(0, 1, width(), 1, palette().color(QPalette::Light));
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
    Frame3D(painter, rect(), shadow, highlight);                         // lowered
    Frame3D(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);  // raised
}

} // namespace brevanta
