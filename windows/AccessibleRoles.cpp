#include "AccessibleRoles.h"

#include "Frames.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ZilLine.h"

#include <QAccessibleWidget>

namespace brevanta {

namespace {

// Qt asks with the class name of each class from the most derived one up,
// so these roles win over its generic one for a plain widget.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const auto is = [&className](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    if (is(TForm1::staticMetaObject) || is(TForm2::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (is(TBevel::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Separator);
    if (is(TPanel::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (is(TZilLine::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&RoleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace brevanta
