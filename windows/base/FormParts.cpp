#include "windows/base/FormParts.h"

#include "workbench/TaskCode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace brevanta {

namespace {

// QComboBox measures its size hint again when its font changes, but keeps
// the minimum size it measured in the first font (Qt 6.4). A layout short
// of room squeezes a box to that minimum, and at a larger zoom the box
// would cut its items off. Both are measured alike, from the items in the
// current font: the minimum is the size hint.
class FontFollowingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A label whose text wraps and always shows whole. A layout sizes a window
// by its parts' minimum sizes, and a wrapping label's minimum is one line:
// a message of two lines would be cut to one, and the controls above it
// squeezed. This label's minimum height is what its text needs at the width
// it has, so that the window grows to show it, at every zoom and every
// width.
class WrappedLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override
    {
        QSize size = QLabel::minimumSizeHint();
        if (!text().isEmpty()) size.setHeight(std::max(size.height(), heightForWidth(width())));
        return size;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // Narrower, the text may take another line; wider, one less.
        if (event->size().width() != event->oldSize().width() && !text().isEmpty()) updateGeometry();
    }

    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) updateGeometry();
    }
};

} // namespace

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeWrappedLabel(const char* name, QWidget* parent)
{
    auto* label = new WrappedLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QComboBox* ChoiceBox(const char* name, QWidget* parent)
{
    auto* box = new FontFollowingComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* SizeBox(const char* name, QWidget* parent)
{
    QComboBox* box = ChoiceBox(name, parent);
    for (int size = 1; size <= TaskSpec::kMaxSize; ++size) box->addItem(QString::number(size));
    return box;
}

} // namespace brevanta
