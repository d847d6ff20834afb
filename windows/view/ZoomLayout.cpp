#include "windows/view/ZoomLayout.h"

#include "windows/ZilLine.h"
#include "windows/base/FitText.h"
#include "windows/controls/CellMarkDelegate.h"
#include "windows/controls/Frames.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"
#include "workbench/view/Zoom.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QWidget>

namespace brevanta {

namespace {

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

ZoomLayout::ZoomLayout(QWidget& window)
    : window_(window),
      designedSize_(window.size()),
      fixedSize_(window.minimumSize() == window.maximumSize()),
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
        const bool fitsText = placed && label && FitsText(*label);
        if (fitsText) {
            RecordDesignedText(*label);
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
        if (control.widget && control.fontPixels > 0)
            SetFontPixels(*control.widget, Zoomed(control.fontPixels, percent));

    const QSize size(Zoomed(designedSize_.width(), percent), Zoomed(designedSize_.height(), percent));
    if (fixedSize_) window_.setFixedSize(size);
    else window_.resize(size.expandedTo(window_.minimumSizeHint()));
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (!widget) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && FitsText(*label)) {
            SetTextLevel(*label, percent);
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
