#pragma once

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace brevanta {

// Lays a window of fixed design out again at a zoom level. It records the
// window as it stands (at its designed size) and then sets, for every
// level, each control's place and size, every font, and the sizes that the
// program's own controls draw with (grid cells, log lines, edge lines,
// bevels, marks), each multiplied by the level. Everything is drawn afresh
// at the new size, so lines and text stay sharp; at 100 % every value is
// the designed one again.
class ZoomLayout {
public:
    explicit ZoomLayout(QWidget& window);

    QWidget& Window() const { return window_; }
    // The window's client size at 100 %.
    QSize DesignedSize() const { return designedSize_; }

    void Apply(int percent);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect designed; // null: a layout places it
        int fontPixels; // 0: the font comes from the parent
        QPixmap picture;
    };
    void Record(QWidget& parent);

    // Labels fitting their caption get a font of their own when zoomed;
    // at the designed size they go back to this one (an empty font: the
    // window's).
    std::vector<std::pair<QPointer<QLabel>, QFont>> ownFonts_;
    QWidget& window_;
    QSize designedSize_;
    bool fixedSize_;
    int windowFontPixels_;
    std::vector<Control> controls_;
};

} // namespace brevanta
