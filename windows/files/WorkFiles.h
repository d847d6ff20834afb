#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace brevanta {

class TForm1;

// Save… (Ctrl+S), Save as… (Ctrl+Shift+S), Open… (Ctrl+O) and the five
// files used last, in the main window's menu. Once a file has been opened
// or saved, closing the window with changes made since asks whether to
// save them first.
void AddFilesFeature(TForm1& form1);

// Opens the file given on the command line, before the window first shows.
// A file that cannot be opened is reported once the program runs, and the
// program starts as it would without it.
void OpenFileAtStart(TForm1& form1, const QString& path);

// Where Open… reads and Save as… writes: asks the user for a path, starting
// from `suggested`; an empty path means the user cancelled. Tests put their
// own in place of the file dialogs, which would wait for a person.
enum class FileChoice { Open, Save };
using WorkFileChooser = std::function<QString(QWidget* parent, FileChoice choice, const QString& suggested)>;
// Returns the chooser it replaces; an empty one restores the dialogs.
WorkFileChooser SetWorkFileChooser(WorkFileChooser chooser);

// The files opened or saved last, the latest first, as the settings keep them.
QStringList RecentWorkFiles();

} // namespace brevanta
