#include "windows/ZilLine.h"

#include <QDebug>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <utility>

namespace brevanta {

namespace {

// A pen walking along axis-parallel lines. A drawn line covers the pixel it
// starts on and every pixel up to, but not including, the one it ends on; the
// end becomes the next start. Leaving out the end pixel is what lets the
// edges of a closed outline meet without drawing any corner twice. A pen
// wider than one pixel is a square whose top-left corner walks the path: a
// line covers the band its square sweeps, less the square at the end.
//
// Qt's own line primitives do not agree on end pixels across paint engines
// and pen styles, so the lines are collected as exact rectangles.
class EdgeWalk {
public:
    EdgeWalk(QPoint start, int width) : current_(start), width_(width) { }

    void moveTo(QPoint end) { current_ = end; }

    void lineTo(QPoint end)
    {
        drawn_ += lineWithoutEnd(current_, end);
        current_ = end;
    }

    // Every pixel drawn so far, each counted once even where lines overlap
    // (a control one pixel wide or high), so a translucent pen is blended
    // only once per pixel.
    const QRegion& drawn() const { return drawn_; }

private:
    QRect lineWithoutEnd(QPoint from, QPoint to) const
    {
        const int w = width_;
        if (from.y() == to.y()) {
            if (to.x() > from.x()) return {from.x(), from.y(), to.x() - from.x(), w};
            if (to.x() < from.x()) return {to.x() + w, from.y(), from.x() - to.x(), w};
            return {}; // a line to its own start draws nothing
        }
        Q_ASSERT(from.x() == to.x());
        if (to.y() > from.y()) return {from.x(), from.y(), w, to.y() - from.y()};
        return {from.x(), to.y() + w, w, from.y() - to.y()};
    }

    QPoint current_;
    int width_;
    QRegion drawn_;
};

} // namespace

QDebug operator<<(QDebug debug, TLinePositions positions)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "TLinePositions{";
    const char* separator = "";
    for (const auto& [position, name] : {std::pair{lpLeft, "lpLeft"}, std::pair{lpTop, "lpTop"},
                                         std::pair{lpRight, "lpRight"}, std::pair{lpBottom, "lpBottom"}}) {
        if (!positions.contains(position)) continue;
        debug << separator << name;
        separator = ", ";
    }
    debug << '}';
    return debug;
}

TZilLine::TZilLine(QWidget* parent) : QWidget(parent)
{
    // Painted into the parent's surface (a widget without a native window of
    // its own, which is Qt's default for a child) and not opaque: nothing is
    // filled under the lines, so the parent and earlier siblings show through
    // wherever no edge is drawn.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // A decoration: clicks, wheel and hover go to whatever lies beneath, and
    // it never takes the keyboard focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Nothing shows until the owner places the control (Qt would otherwise
    // give a child a 100 x 30 rectangle to start with).
    resize(0, 0);
}

void TZilLine::SetPenColor(const QColor& color)
{
    penColor_ = color;
    update();
}

void TZilLine::SetDrawLines(TLinePositions lines)
{
    drawLines_ = lines;
    update();
}

void TZilLine::SetPenWidth(int width)
{
    penWidth_ = std::max(1, width);
    update();
}

void TZilLine::paintEvent(QPaintEvent* /*event*/)
{
    // The corners are where the pen's square starts each edge: all lines
    // stay inside the rectangle.
    const int pen = std::min({penWidth_, width(), height()});
    const int w = width() - pen + 1;
    const int h = height() - pen + 1;
    if (pen <= 0 || drawLines_.isEmpty()) return;

    // Clockwise from the top-left corner; an edge not in the set is passed
    // over without drawing, so each edge still starts at its own corner.
    EdgeWalk walk({0, 0}, pen);
    const auto edge = [&](TLinePosition position, QPoint end) {
        if (drawLines_.contains(position)) walk.lineTo(end);
        else walk.moveTo(end);
    };
    edge(lpTop, {w - 1, 0});
    edge(lpRight, {w - 1, h - 1});
    edge(lpBottom, {0, h - 1});
    edge(lpLeft, {0, 0});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& pixels : walk.drawn()) painter.fillRect(pixels, penColor_);
}

} // namespace brevanta
