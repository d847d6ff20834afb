#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QLabel;
class QWidget;

namespace brevanta {

// Marks a label that takes the size of its caption: zoomed, it keeps its
// place and fits its caption in the zoomed font again.
void MarkFitsText(QLabel* label);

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
        QRect designed;
        int fontPixels; // 0: the font comes from the parent
        bool fitsText;
        QPixmap picture;
    };
    void Record(QWidget& parent);

    QWidget& window_;
    QSize designedSize_;
    int windowFontPixels_;
    std::vector<Control> controls_;
};

} // namespace brevanta
