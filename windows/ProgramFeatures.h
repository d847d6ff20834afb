#pragma once

namespace brevanta {

class TForm1;
class TForm2;

// Adds the program's features beyond its two windows: their actions in the
// main window's context menu, their shortcuts and their own windows.
void AddProgramFeatures(TForm1& form1, TForm2& form2);

} // namespace brevanta
