#include "windows/view/ZoomLayout.h"

#include "windows/controls/Frames.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"
#include "windows/controls/CellMarkDelegate.h"
#include "workbench/view/Zoom.h"
#include "windows/ZilLine.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace brevanta {

namespace {

// What a label that fits its caption needs to know to fit it again when
// its caption changes: its place and font at the designed size, and the
// level it is shown at.
const char* const kFitsText = "brevantaFitsText";
const char* const kDesignedPlace = "brevantaDesignedPlace";
const char* const kDesignedFont = "brevantaDesignedFont";
const char* const kLevel = "brevantaZoom";

// The size QLabel gives a caption of one or more plain lines.
QSize CaptionSize(const QLabel& label, const QFont& font)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 2000, 2000), int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextExpandTabs, label.text())
        .size();
}

QRect ZoomedRect(const QRect& designed, int percent)
{
    const ZoomedSpan x = ZoomedSpanOf(designed.x(), designed.width(), percent);
    const ZoomedSpan y = ZoomedSpanOf(designed.y(), designed.height(), percent);
    return {x.start, y.start, x.length, y.length};
}

int OwnFontPixels(const QWidget& widget)
{
    return widget.testAttribute(Qt::WA_SetFont) ? widget.font().pixelSize() : 0;
}

void SetFontPixels(QWidget& widget, int pixels)
{
    QFont font = widget.font();
    if (font.pixelSize() == pixels) return;
    font.setPixelSize(pixels);
    widget.setFont(font);
}

// The sizes that the program's own controls draw with.
void ZoomDrawing(QWidget& widget, int percent)
{
    const int line = ZoomedLineWidth(percent);
    if (auto* zilLine = qobject_cast<TZilLine*>(&widget)) {
        zilLine->SetPenWidth(line);
    } else if (auto* bevel = qobject_cast<TBevel*>(&widget)) {
        bevel->SetLineWidth(line);
    } else if (auto* panel = qobject_cast<TPanel*>(&widget)) {
        panel->SetBevelWidth(line);
    } else if (auto* grid = qobject_cast<MatrixGridView*>(&widget)) {
        // A cell and the grid line after it grow together, so that the
        // grid's pitch is the designed one zoomed.
        constexpr int lineWidth = MatrixGridView::kLineWidth;
        grid->SetCellSize(Zoomed(MatrixGridView::kColumnWidth + lineWidth, percent) - lineWidth,
                          Zoomed(MatrixGridView::kRowHeight + lineWidth, percent) - lineWidth,
                          Zoomed(CellMarkDelegate::kFrameWidth, percent), line);
    } else if (auto* log = qobject_cast<StepLogView*>(&widget)) {
        log->SetItemHeight(Zoomed(StepLogView::kItemHeight, percent));
    }
}

// A widget that only holds others, which its own layout or the program
// place; composite controls (a grid, a box) place their parts themselves.
bool HoldsControls(const QWidget& widget)
{
    const QMetaObject* kind = widget.metaObject();
    return qobject_cast<const TPanel*>(&widget) || kind == &QWidget::staticMetaObject
        || kind == &QFrame::staticMetaObject || kind == &QGroupBox::staticMetaObject;
}

} // namespace

void MarkFitsText(QLabel* label)
{
    label->setProperty(kFitsText, true);
}

void FitText(QLabel* label)
{
    const int level = label->property(kLevel).toInt();
    if (level == 0 || level == kActualSize) {
        label->adjustSize();
        return;
    }
    const QRect place = label->property(kDesignedPlace).toRect();
    const QFont designedFont = label->property(kDesignedFont).value<QFont>();
    const QSize designed = CaptionSize(*label, designedFont);
    // A right-aligned caption grows to the left of its right edge.
    const bool right = label->alignment() & Qt::AlignRight;
    const int left = right ? place.x() + place.width() - designed.width() : place.x();
    const ZoomedSpan x = ZoomedSpanOf(left, designed.width(), level);
    const ZoomedSpan y = ZoomedSpanOf(place.y(), designed.height(), level);

    QFont font = designedFont;
    font.setPixelSize(Zoomed(designedFont.pixelSize(), level));
    for (int stretch = 100; stretch > 80 && CaptionSize(*label, font).width() > x.length; --stretch)
        font.setStretch(stretch - 1);
    label->setFont(font);
    label->setGeometry(x.start, y.start, x.length, y.length);
}

ZoomLayout::ZoomLayout(QWidget& window)
    : window_(window), designedSize_(window.size()), fixedSize_(window.minimumSize() == window.maximumSize()),
      windowFontPixels_(window.font().pixelSize())
{
    Record(window_);
}

// The window's controls, and the controls inside its panels. The inner
// parts of composite controls (a grid's scroll bars, a box's edit field)
// are laid out by the controls themselves.
void ZoomLayout::Record(QWidget& parent)
{
    const bool placed = !parent.layout();
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        auto* label = qobject_cast<QLabel*>(child);
        const bool fitsText = placed && label && label->property(kFitsText).toBool();
        if (fitsText) {
            label->setProperty(kDesignedPlace, label->geometry());
            label->setProperty(kDesignedFont, label->font());
            ownFonts_.push_back({label, label->testAttribute(Qt::WA_SetFont) ? label->font() : QFont()});
        }
        controls_.push_back({child, placed ? child->geometry() : QRect(), fitsText ? 0 : OwnFontPixels(*child),
                             label ? label->pixmap() : QPixmap()});
        if (HoldsControls(*child)) Record(*child);
    }
}

void ZoomLayout::Apply(int percent)
{
    // Fonts first: a label that fits its caption measures it in the new one.
    if (windowFontPixels_ > 0) SetFontPixels(window_, Zoomed(windowFontPixels_, percent));
    for (const Control& control : controls_)
        if (control.widget && control.fontPixels > 0) SetFontPixels(*control.widget, Zoomed(control.fontPixels, percent));

    const QSize size(Zoomed(designedSize_.width(), percent), Zoomed(designedSize_.height(), percent));
    if (fixedSize_) window_.setFixedSize(size);
    else window_.resize(size.expandedTo(window_.minimumSizeHint()));
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (!widget) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->property(kFitsText).toBool()) {
            label->setProperty(kLevel, percent);
            if (percent == kActualSize) {
                // As it was made: the window's font or its own, fitted.
                for (const auto& [owner, font] : ownFonts_)
                    if (owner == label) label->setFont(font);
                label->setGeometry(control.designed);
            }
            FitText(label);
        } else if (!control.designed.isNull()) {
            widget->setGeometry(ZoomedRect(control.designed, percent));
        }
        // A picture has only the pixels it was drawn with: each becomes a
        // block of whole pixels, never a blur.
        if (!control.picture.isNull()) {
            static_cast<QLabel*>(widget)->setPixmap(
                percent == kActualSize ? control.picture
                                       : control.picture.scaled(Zoomed(control.picture.width(), percent),
                                                                Zoomed(control.picture.height(), percent),
                                                                Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        ZoomDrawing(*widget, percent);
    }
}

} // namespace brevanta
