#pragma once

class QAction;
class QString;

namespace brevanta {

class TForm1;

// Puts an action's first shortcut into its caption after a tab, as the
// standard edit menu's entries carry theirs: the menu shows it in its column
// all the same, and a screen reader, which reads a menu entry by its
// caption, says it with the name.
void CaptionWithShortcut(QAction* action);

// Copy matrix and Paste matrix, and the copies of the worked product and of
// the step log, in the main window's menu and on their shortcuts.
void AddMatrixTransferFeature(TForm1& form1);

} // namespace brevanta
