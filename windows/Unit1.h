#pragma once

#include "workbench/Workbench.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace brevanta {

class Announcer;
class DimensionCombo;
class ProgramActions;
class MatrixGridView;
class StepLogView;
class TBevel;
class TPanel;
class TZilLine;

// The main window: lays out the workbench's fields as controls and binds
// their events to the workbench's handlers. It holds no rule of its own
// beyond "Exit" and "About".
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 677;
    static constexpr int kClientHeight = 453;
    static constexpr QPoint kDesignedPosition{191, 126};

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's state and handlers.
    Workbench& State() { return wb_; }
    // The program's own actions: the context menu and its shortcuts.
    ProgramActions& Actions() { return *actions_; }
    // The window "About" shows.
    void SetAboutWindow(QWidget* form2) { form2_ = form2; }

    // The controls, created in this order.
    TBevel* Bevel1;
    QLabel* Label1;
    TBevel* Bevel2;
    QLabel* stat1;
    QLabel* stat2;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* label2;
    QLabel* Label3;
    MatrixGridView* m1;
    MatrixGridView* m2;
    TPanel* Panel1;
    TZilLine* ZilLine2;
    QLabel* r1;
    QLabel* c1;
    QLabel* r2;
    QLabel* c2;
    TZilLine* ZilLine1;
    QLabel* Label6;
    QLabel* Label7;
    DimensionCombo* rows1;
    DimensionCombo* cols1;
    DimensionCombo* rows2;
    DimensionCombo* cols2;
    MatrixGridView* m3;
    QPushButton* butGo;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    StepLogView* Memo1;
    QPushButton* Button4;
    // Says the verdict when it flips, and what "Do it!" made, to a screen
    // reader; nothing on screen.
    Announcer* announcer;

    void Memo1DblClick();
    void Button3Click();
    void Button4Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyColours();

    Workbench wb_;
    QWidget* form2_ = nullptr;
    ProgramActions* actions_ = nullptr;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
