#pragma once

namespace brevanta {

class History;
class TForm1;

// Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) of the user's steps on the
// main window, in its context menu and named for the step they take. The
// keys work in the cell editors and the boxes too, where they take the
// program's steps rather than the edit field's own: there is one history.
// Returns the history, which lives as long as the window.
History& AddHistoryFeature(TForm1& form1);

} // namespace brevanta
