#pragma once

#include <QWidget>

namespace brevanta {

// Says a short text to a screen reader without moving the focus: an
// invisible object of the notification role that shows again with each new
// text, which is what screen readers such as Orca speak. Nothing is drawn.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);

    void Announce(const QString& text);
    // The last text announced.
    QString Text() const { return accessibleName(); }
};

} // namespace brevanta
