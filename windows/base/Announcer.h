#pragma once

#include <QWidget>

namespace brevanta {

// Says a sentence to a screen reader once, at the moment it is given: a
// notification that shows itself with the sentence as its name. Screen
// readers speak a notification when it appears, whatever has the focus,
// where they would keep quiet about a label changing out of focus. It
// takes no room and draws nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& sentence);
    // The last sentence said.
    QString Text() const { return accessibleName(); }
};

} // namespace brevanta
