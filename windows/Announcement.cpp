#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace brevanta {

namespace {

constexpr const char* kObjectName = "announcement";

// Nothing to see: it draws nothing, takes no click and no focus.
class AnnouncementWidget : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementWidget(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QLatin1String(kObjectName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

QAccessibleInterface* AnnouncementAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("brevanta::AnnouncementWidget") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

QWidget* AnnouncementOf(const QWidget& window)
{
    return window.findChild<AnnouncementWidget*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
}

void Announce(QWidget& window, const QString& text)
{
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncementAccessible);
        return true;
    }();
    (void)installed;
    QWidget* announcement = AnnouncementOf(window);
    if (!announcement) announcement = new AnnouncementWidget(&window);
    // Showing it again is what a screen reader hears, also for the same text
    // twice.
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
}

} // namespace brevanta

#include "Announcement.moc"
