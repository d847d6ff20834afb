#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace brevanta {

class TBevel;

// The About window: name, version, author, purpose and date beside the
// program's icon. Closing it, by "Okie dokie" or by the window system, only
// hides it; it lives as long as the program.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 220;
    static constexpr int kClientHeight = 202;
    static constexpr QPoint kDesignedPosition{322, 194};

    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    TBevel* Bevel1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;
    QLabel* Label4;

    void Button1Click();

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ActivateAnotherWindow();

    // The other window of the application that last had the keyboard focus.
    QPointer<QWidget> lastOtherWindow_;
};

} // namespace brevanta
