#pragma once

// Whether the controls of a window show their texts whole: every caption,
// item, value and cell fits the room its control gives it, and no other
// control is drawn over a label's text. Measured in each control's own font
// against the room the style really gives the text (the edit field of a
// box, the contents of a button), so that a control that stays small while
// its font grows is found at any zoom level and in any language.

#include "windows/controls/MatrixGridView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace shown_whole {

inline QString PathOf(const QObject* object)
{
    QStringList names;
    for (; object; object = object->parent())
        names.prepend(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                     : object->objectName());
    return names.join(QLatin1Char('/'));
}

// The room in which a style draws the text of `widget`, in its own
// coordinates; null for a widget that shows no text of its own.
inline QRect TextRoom(const QWidget& widget)
{
    QStyle* style = widget.style();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (qobject_cast<const QPushButton*>(button))
            return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (qobject_cast<const QCheckBox*>(button))
            return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        if (qobject_cast<const QRadioButton*>(button))
            return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        return button->contentsRect();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        if (box->lineEdit()) return box->lineEdit()->geometry();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    }
    return {};
}

// The room a line edit gives its text: inside its frame and text margins,
// less the margins QLineEdit keeps on each side.
inline QRect LineEditRoom(const QLineEdit& edit)
{
    const QMargins margins = edit.textMargins();
    return edit.contentsRect().marginsRemoved(margins).adjusted(2, 1, -2, -1);
}

// "control: "text" needs W x H, has W x H" when `needed` does not fit `room`.
inline void CompareRoom(QStringList& cut, const QWidget& widget, const QString& text, QSize needed, QSize room)
{
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
                   .arg(PathOf(&widget), text)
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(room.width())
                   .arg(room.height());
}

// Whether `over` is drawn after `under`: of their branches below the window
// they share, the later child is drawn on top.
inline bool DrawnOver(const QWidget& over, const QWidget& under)
{
    for (const QWidget* a = &over; a; a = a->parentWidget())
        for (const QWidget* b = &under; b; b = b->parentWidget())
            if (a != b && a->parentWidget() && a->parentWidget() == b->parentWidget()) {
                const QObjectList& children = a->parentWidget()->children();
                return children.indexOf(const_cast<QWidget*>(a)) > children.indexOf(const_cast<QWidget*>(b));
            }
    return false;
}

inline bool Shows(const QWidget& widget)
{
    return widget.isVisible() && !widget.size().isEmpty();
}

// The control of `window` drawn over the label's text, if any.
inline const QWidget* CoveringControl(const QWidget& window, const QLabel& label, const QRect& textInLabel)
{
    const QRect text(label.mapTo(&window, textInLabel.topLeft()), textInLabel.size());
    for (const QWidget* other : window.findChildren<QWidget*>()) {
        if (!Shows(*other) || other->isWindow() || other == &label || other->isAncestorOf(&label)
            || label.isAncestorOf(other))
            continue;
        // Its parent stands for it where the parent is drawn over the label too.
        if (other->parentWidget() != &window && other->parentWidget() != label.parentWidget()
            && DrawnOver(*other->parentWidget(), label) && !other->parentWidget()->isAncestorOf(&label))
            continue;
        const QRect place(other->mapTo(&window, QPoint(0, 0)), other->size());
        if (place.intersects(text) && DrawnOver(*other, label)) return other;
    }
    return nullptr;
}

inline void CheckLabel(QStringList& cut, const QWidget& window, const QLabel& label)
{
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return;
    const QRect room = label.contentsRect();
    // Measured from the top, as wide as the room and as high as the text
    // takes; placed in the room by the label's alignment below.
    int flags = int(label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextShowMnemonic;
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label.text());
    // A line is as high as its layout or the designed window makes it; a
    // wrapping text must have room for all of its lines.
    CompareRoom(cut, label, label.text(), {needed.width(), label.wordWrap() ? needed.height() : 0}, room.size());
    const QRect text = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                           needed.size().boundedTo(room.size()), room);
    if (const QWidget* over = CoveringControl(window, label, text))
        cut << QStringLiteral("%1: \"%2\" is covered by %3").arg(PathOf(&label), label.text(), PathOf(over));
}

inline void CheckButton(QStringList& cut, const QAbstractButton& button)
{
    if (button.text().isEmpty()) return;
    const QSize needed = button.fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, button.text()).size();
    CompareRoom(cut, button, button.text(), {needed.width(), button.fontMetrics().height()}, TextRoom(button).size());
}

inline void CheckComboBox(QStringList& cut, const QComboBox& box)
{
    const QFontMetrics metrics = box.fontMetrics();
    const QSize room = TextRoom(box).size();
    for (int i = 0; i < box.count(); ++i)
        CompareRoom(cut, box, box.itemText(i), {metrics.horizontalAdvance(box.itemText(i)), metrics.height()}, room);
}

inline void CheckSpinBox(QStringList& cut, const QSpinBox& spin)
{
    const auto* edit = spin.findChild<QLineEdit*>();
    if (!edit) return;
    const QFontMetrics metrics = edit->fontMetrics();
    for (const int value : {spin.minimum(), spin.maximum()}) {
        const QString text = spin.prefix() + spin.locale().toString(value) + spin.suffix();
        CompareRoom(cut, spin, text, {metrics.horizontalAdvance(text), metrics.height()}, LineEditRoom(*edit).size());
    }
}

inline void CheckLineEdit(QStringList& cut, const QLineEdit& edit)
{
    // A box's or a spin box's own edit field is measured with its control.
    if (qobject_cast<const QComboBox*>(edit.parentWidget()) || qobject_cast<const QSpinBox*>(edit.parentWidget()))
        return;
    const QFontMetrics metrics = edit.fontMetrics();
    for (const QString& text : {edit.placeholderText(), edit.text()})
        if (!text.isEmpty())
            CompareRoom(cut, edit, text, {metrics.horizontalAdvance(text), metrics.height()},
                        LineEditRoom(edit).size());
}

inline void CheckGrid(QStringList& cut, const brevanta::MatrixGridView& grid)
{
    const QFontMetrics metrics = grid.fontMetrics();
    const QAbstractItemModel* model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col) {
            const QString text = model->index(row, col).data().toString();
            if (text.isEmpty()) continue;
            // A cell's text keeps a pixel of air to the grid lines on each side.
            const QRect cell = grid.visualRect(model->index(row, col)).adjusted(1, 0, -1, 0);
            CompareRoom(cut, grid, QStringLiteral("%1 (row %2, column %3)").arg(text).arg(row + 1).arg(col + 1),
                        {metrics.horizontalAdvance(text), metrics.height()}, cell.size());
        }
}

// Everything of `window` that does not show whole, a line each, once its
// layouts have followed the last change, as a person sees it.
inline QStringList CutTexts(const QWidget& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QStringList cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!Shows(*widget)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) CheckLabel(cut, window, *label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) CheckButton(cut, *button);
        else if (const auto* box = qobject_cast<const QComboBox*>(widget)) CheckComboBox(cut, *box);
        else if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) CheckSpinBox(cut, *spin);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) CheckLineEdit(cut, *edit);
        else if (const auto* grid = qobject_cast<const brevanta::MatrixGridView*>(widget)) CheckGrid(cut, *grid);
    }
    return cut;
}

} // namespace shown_whole
