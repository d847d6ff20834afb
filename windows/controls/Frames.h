#pragma once

#include <QWidget>

namespace brevanta {

// A lowered line along the top edge of its box: the top row in the button
// shadow colour, the row below in the highlight colour, the rest empty.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

    // The width of each of the two lines: 1 unless a zoomed window draws
    // them wider.
    void SetLineWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineWidth_ = 1;
};

// A panel filled with the window colour inside two one-pixel bevels: the
// outer one lowered, the inner one raised.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    // The width of each bevel: 1 unless a zoomed window draws them wider.
    void SetBevelWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineWidth_ = 1;
};

} // namespace brevanta
