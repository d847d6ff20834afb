#include "windows/base/EditMenuEntries.h"

#include <QAction>
#include <QLineEdit>

namespace brevanta {

bool DetachEditMenuEntry(QAction& entry, QLineEdit& field, EditMenuEntry which)
{
    // Qt 6.4 connects these entries by the slots' names; the newer way, by
    // member function, is tried too.
    const auto detach = [&](const char* slot, void (QLineEdit::*member)()) {
        return QObject::disconnect(&entry, SIGNAL(triggered()), &field, slot)
            || QObject::disconnect(&entry, &QAction::triggered, &field, member);
    };
    switch (which) {
    case EditMenuEntry::Undo:
        return detach(SLOT(undo()), &QLineEdit::undo);
    case EditMenuEntry::Redo:
        return detach(SLOT(redo()), &QLineEdit::redo);
    case EditMenuEntry::Cut:
        return detach(SLOT(cut()), &QLineEdit::cut);
    case EditMenuEntry::Paste:
        return detach(SLOT(paste()), &QLineEdit::paste);
    }
    return false;
}

} // namespace brevanta
