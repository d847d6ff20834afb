#pragma once

#include <QAccessible>
#include <QList>

#include <initializer_list>

class QObject;

namespace brevanta {

// While it lives, assistive technology hears none of the text events of the
// given kinds from an edit field (`editor`); every other event goes on as
// before. For changes that are no news to a listener: the text a cell is
// entered with, which the editor's arrival says anyway, or the selection
// that a typed character replaces, which is the same keystroke as the
// character.
class QuietEditorText {
public:
    QuietEditorText(QObject* editor, std::initializer_list<QAccessible::Event> kinds);
    ~QuietEditorText();
    QuietEditorText(const QuietEditorText&) = delete;
    QuietEditorText& operator=(const QuietEditorText&) = delete;

private:
    static void Hear(QAccessibleEvent* event);

    QObject* editor_;
    QList<QAccessible::Event> kinds_;
    QAccessible::UpdateHandler previous_;
    QuietEditorText* outer_;
};

} // namespace brevanta
