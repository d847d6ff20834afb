#pragma once

#include <QAccessibleWidget>
#include <QList>

#include <initializer_list>

class QAccessibleInterface;
class QLineEdit;
class QObject;
class QString;

namespace brevanta {

class MatrixGridView;

// What assistive technology knows an editable grid by: a table whose
// children are its cells, row by row, the current one being the in-place
// editor that stands on it. Qt's own table lists only the cells and would
// disown the editor, which sits on the viewport, leaving it without a place
// in the tree. Returns null for anything else.
QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object);

// A fresh accessible object for the grid's editor, now standing on another
// cell: to a screen reader the editor on a new cell is a new object to
// present, never a repeat of the old focus.
void RenewEditorAccessible(QLineEdit* editor);

// While it lives, assistive technology hears none of the text events of
// `editor` of the given kinds; every other event goes on as before. For
// changes that are no news to a listener: the text a cell is entered with,
// which the editor's arrival says anyway, or the selection that a typed
// character replaces, which is the same keystroke as the character.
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
