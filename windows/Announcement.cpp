/*
 * Gives every Announcement the notification role through an accessibility factory installed on
 * first construction, and speaks each text by hiding the widget, setting its accessible name and
 * showing it again.
 */
#include "Announcement.h"

#include <QAccessibleWidget>

namespace brevanta {

namespace {

QAccessibleInterface* NotificationRole(const QString& className, QObject* object)
{
    if (className != QLatin1String(Announcement::staticMetaObject.className()) || !object
        || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent)
{
    // The static's initializer runs only once per process, so later Announcements reuse the
    // factory already installed.
    static const bool installed = [] {
        QAccessible::installFactory(&NotificationRole);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(1, 1);
    hide();
}

void Announcement::Announce(const QString& text)
{
    // Hidden and shown again, so that the same text twice is spoken twice.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace brevanta
