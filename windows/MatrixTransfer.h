#pragma once

class QString;

namespace brevanta {

class TForm1;

// Tells a screen reader what an action of the main window has done, through
// the window's one announcement object.
void AnnounceInMainWindow(TForm1& form1, const QString& text);

// Copy matrix and Paste matrix, and the copies of the worked product and of
// the step log, in the main window's menu and on their shortcuts.
void AddMatrixTransferFeature(TForm1& form1);

} // namespace brevanta
