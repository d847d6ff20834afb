#pragma once

#include <QWidget>

namespace brevanta {

// A lowered line along the top edge of its box: the top row in the button
// shadow colour, the row below in the highlight colour, the rest empty.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel filled with the window colour inside two one-pixel bevels: the
// outer one lowered, the inner one raised.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brevanta
