#include "windows/base/FitText.h"

#include "workbench/view/Zoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QVariant>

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

bool FitsText(const QLabel& label)
{
    return label.property(kFitsText).toBool();
}

void RecordDesignedText(QLabel& label)
{
    label.setProperty(kDesignedPlace, label.geometry());
    label.setProperty(kDesignedFont, label.font());
}

void SetTextLevel(QLabel& label, int percent)
{
    label.setProperty(kLevel, percent);
}

} // namespace brevanta
