#pragma once

#include <QString>

class QWidget;

namespace brevanta {

// Tells assistive technology what an action has done ("Copied matrix 1, 3 by
// 3"): an object of the notification role, unseen on the screen, shows in
// `window` with the text as its name, which screen readers speak.
void Announce(QWidget& window, const QString& text);

// The announcement object of `window`, null before the first announcement.
QWidget* AnnouncementOf(const QWidget& window);

} // namespace brevanta
