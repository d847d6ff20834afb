#pragma once

#include <QAccessible>
#include <QList>

#include <initializer_list>

class QLineEdit;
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

// Keeps the edit field from moving its caret or selection in the hearing of
// assistive technology while it takes or loses the focus. Taking it, the
// field selects its text (or puts its caret in an empty field) before the
// focus is reported, and a screen reader such as Orca takes a caret that
// moves in a focused field for the arrival itself: it then says the bare
// text ("blank") and never presents the field with its name. Losing it, the
// field drops its selection while it is still what the screen reader has in
// hand ("Text unselected"). Quiet, the arrival says name and text, and
// leaving says where the focus went. Install it after any other event
// filter of the field.
void QuietFocusChanges(QLineEdit* edit);

} // namespace brevanta
