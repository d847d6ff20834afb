#include "windows/base/Announcer.h"

#include <QAccessible>

namespace brevanta {

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    // Named before assistive technology first asks about it: the answer is
    // kept for the object's life.
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::Say(const QString& sentence)
{
    setAccessibleName(sentence);
    if (!QAccessible::isActive()) return;
    // Shown again even when the sentence is the same: it is news again.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace brevanta
