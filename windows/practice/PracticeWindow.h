#pragma once

#include "workbench/Listeners.h"
#include "workbench/practice/Practice.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevanta {

class Announcer;
class MatrixGridView;
class TForm1;
class Zoom;

// "Practice": Brevanta sets a task, the student works the product out by
// hand and types it in, and the window checks it cell by cell. A wrong cell
// can be followed into the main window's step log.
//
// A window of its own, not a dialog: the student works in it for a while,
// beside the main window, and Escape must not send it away in the middle of
// typing a product. Closing it hides it; the task and the score stay for the
// next time it is opened.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(TForm1& form1);
    ~PracticeWindow() override;

    PracticeSession& Session() { return session_; }

    // Shows the window in front, the focus where the student left it.
    void ShowInFront();
    // Scales the window's text and cells by `factor` (1 is the normal size).
    void SetZoom(double factor);

    // Adds "Worksheet…", which runs `open`.
    void SetWorksheetOpener(std::function<void()> open);
    // Opens the task of `code` as "Open a code" does, and shows the window.
    void OpenTaskCode(const QString& code);

    void NewTaskClick();
    void OpenCodeClick();
    void CheckClick();
    void ShowStepsClick();

    // The controls, named as their objectName.
    QComboBox* taskRows1;
    QComboBox* taskInner;
    QComboBox* taskCols2;
    QComboBox* taskRange;
    QPushButton* newTask;
    QLabel* taskCode;
    QLineEdit* codeEntry;
    QPushButton* openCode;
    QLabel* codeMessage;
    MatrixGridView* factor1;
    MatrixGridView* factor2;
    MatrixGridView* answer;
    QPushButton* check;
    QPushButton* showSteps;
    QLabel* verdict;
    QLabel* wrongCells;
    QLabel* score;
    // "Worksheet…", made by SetWorksheetOpener.
    QPushButton* worksheet = nullptr;
    Announcer* announcer;

private:
    void FollowTask();
    void FollowVerdicts();
    void FollowCheck();
    void SizeGrids();

    TForm1& form1_;
    QHBoxLayout* buttons_ = nullptr;
    PracticeSession session_;
    double zoom_ = 1.0;
    std::vector<ScopedConnection> connections_;
};

// Opens a task code in the practice window and shows it in front.
using OpenPracticeTask = std::function<void(const QString& code)>;

// Adds "Practice…" (Ctrl+T) to the main window's menu; the window is made
// the first time it is asked for and ends with the main window. It follows
// `zoom`, if any; `openWorksheet`, if given, is its "Worksheet…". Returns
// what opens a task in it, for other windows.
OpenPracticeTask AddPracticeFeature(TForm1& form1, Zoom* zoom = nullptr, std::function<void()> openWorksheet = {});

} // namespace brevanta
