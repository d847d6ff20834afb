#pragma once

// Qt raises no accessibility event while no assistive technology listens,
// and no public call says that one does. The tests that hear those events
// switch the platform's accessibility on the way Qt's own tests do; this
// takes Qt's private platform API, so only they include it (and link
// Qt6::GuiPrivate).
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Switches the platform's accessibility on or off; false when the platform
// has none to switch.
inline bool SetPlatformAccessibilityActive(bool active)
{
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform) return false;
    platform->setActive(active);
    return true;
}
