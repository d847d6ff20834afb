#pragma once

#include "workbench/worksheet/Worksheet.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brevanta {

class Announcer;
class TForm1;
class Zoom;

// "Worksheet": a teacher's sheet of tasks for the whole class. The teacher
// chooses how many tasks, their sizes, the range of the entries, a title
// and whether to add an answer key; the window shows the sheet's code and
// its tasks, each with a code that opens it in the practice window, and
// prints the sheet, saves it as a PDF or as a Moodle quiz.
//
// Every change of a choice gives the sheet of the new choices at once (with
// the same seed, so it comes back when the choice does); "New sheet" draws
// new tasks. Closing the window, or Escape, hides it; the sheet stays.
class WorksheetWindow : public QWidget {
    Q_OBJECT
public:
    using Entropy = std::function<std::uint64_t()>;
    using OpenTask = std::function<void(const QString& code)>;

    // `opener` opens a task code in the practice window; `entropy` seeds
    // new sheets, the system's random device by default.
    explicit WorksheetWindow(OpenTask opener, Entropy entropy = {});

    const Worksheet& Sheet() const { return sheet_; }
    // The title as printed: the one typed, or the default. Throws
    // EWorksheet for one that cannot be printed or saved.
    QString PrintedTitle() const;

    void ShowInFront();
    // Scales the window's text by `factor` (1 is the normal size).
    void SetZoom(double factor);

    void NewSheetClick();
    void OpenSheetCodeClick();
    void OpenTaskClick();
    void PrintClick();
    void ExportPdfClick();
    void ExportQuizClick();

    // The controls, named as their objectName.
    QSpinBox* sheetTasks;
    QRadioButton* sheetMixed;
    QRadioButton* sheetFixed;
    QComboBox* sheetRows1;
    QComboBox* sheetInner;
    QComboBox* sheetCols2;
    QComboBox* sheetRange;
    QLineEdit* sheetTitle;
    // Why the last change of the title was refused; hidden while none was.
    QLabel* sheetTitleMessage;
    QCheckBox* sheetKey;
    QLabel* sheetCode;
    QPushButton* newSheet;
    QLineEdit* sheetCodeEntry;
    QPushButton* openSheetCode;
    QLabel* sheetCodeMessage;
    QListWidget* taskList;
    QPushButton* openTask;
    QPushButton* printSheet;
    QPushButton* exportPdf;
    QPushButton* exportQuiz;
    Announcer* announcer;

private:
    WorksheetSettings ChosenSettings() const;
    // Says beside the title box why a change of it was refused.
    void TitleRefused(const QString& why);
    void ChoicesChanged();
    void Show(Worksheet sheet);
    QString SuggestedPath(const QString& suffix) const;

    OpenTask openTask_;
    Entropy entropy_;
    Worksheet sheet_;
    // Set while the choices are being set from a sheet, whose own change
    // must not make another.
    bool following_ = false;
};

// Adds "Worksheet…" to the main window's menu; the window is made the first
// time it is asked for and ends with the main window. It follows `zoom`, if
// any; its tasks open in the practice window through `openTask`. Returns
// what shows the window, for the practice window's "Worksheet…".
std::function<void()> AddWorksheetFeature(TForm1& form1, Zoom* zoom, WorksheetWindow::OpenTask openTask);

} // namespace brevanta
