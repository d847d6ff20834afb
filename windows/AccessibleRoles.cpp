#include "windows/AccessibleRoles.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/ZilLine.h"
#include "windows/base/Announcer.h"
#include "windows/controls/Frames.h"
#include "windows/controls/GridAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace brevanta {

namespace {

// Qt asks with the class name of each class from the most derived one up,
// so these roles win over its generic one for a plain widget.
QAccessibleInterface* RoleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    if (QAccessibleInterface* grid = MakeGridAccessible(className, object)) return grid;
    auto* widget = static_cast<QWidget*>(object);
    const auto is = [&className](const QMetaObject& type) { return className == QLatin1String(type.className()); };
    // The box holding an item view's scroll bar is a child the view's
    // accessible table does not know: Qt complains of it ("Fix my
    // children") whenever the scroll bar moves, and gives it no place. The
    // table keeps one place for a pane of its own, the corner's.
    const QString name = widget->objectName();
    if ((name == QLatin1String("qt_scrollarea_vcontainer") || name == QLatin1String("qt_scrollarea_hcontainer"))
        && qobject_cast<QAbstractItemView*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (is(TForm1::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Window);
    // The About window is a dialog to a screen reader, which then reads its
    // text when it opens; on screen it stays an ordinary window.
    if (is(TForm2::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (is(Announcer::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Notification);
    if (is(TBevel::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Separator);
    if (is(TPanel::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (is(TZilLine::staticMetaObject)) return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Any other window made straight from a plain widget, as the practice
    // window is, would be a client area to Qt: a filler to a screen reader,
    // which then meets no window at all. Qt's own windows (message boxes,
    // file and print dialogs, menus, tool tips) keep the roles Qt gives them.
    const QMetaObject* type = widget->metaObject();
    const bool plain = type == &QWidget::staticMetaObject || type->superClass() == &QWidget::staticMetaObject;
    if (plain && widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
        return new QAccessibleWidget(widget,
                                     widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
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
