#pragma once

class QAction;
class QLineEdit;

namespace brevanta {

// The entries of an edit field's standard context menu that the program
// runs its own way. Qt names none of them, so an entry is known by the slot
// of the edit field it is connected to.
enum class EditMenuEntry { Undo, Redo, Cut, Paste };

// Whether `entry` of `field`'s standard menu is `which`; if it is, it is
// disconnected from the field, and runs nothing until its caller connects it
// anew.
bool DetachEditMenuEntry(QAction& entry, QLineEdit& field, EditMenuEntry which);

} // namespace brevanta
