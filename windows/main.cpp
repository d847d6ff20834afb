#include "windows/AccessibleRoles.h"
#include "windows/base/FailureReport.h"
#include "windows/ProgramFeatures.h"
#include "windows/StartOptions.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/view/WindowZoom.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (brevanta::AsksOnlyForText(argc, argv)) {
        QCoreApplication application(argc, argv);
        brevanta::ReadStartOptions(QCoreApplication::arguments()); // answers and ends the program
        return 0;
    }
    QApplication application(argc, argv);
    // Qt has taken its own options (-display, -platform, ...) out by now.
    const brevanta::StartOptions options = brevanta::ReadStartOptions(QCoreApplication::arguments());
    if (!options.warning.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(options.warning));

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/brevanta-32.xpm"));
    icon.addFile(QStringLiteral(":/icons/brevanta-16.xpm"));
    application.setWindowIcon(icon);
    // Lets desktops match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tolvey.brevanta"));

    // Before any control exists: a screen reader that asks for a control
    // keeps the accessible object it first got.
    brevanta::InstallAccessibleRoles();
    brevanta::TForm1 form1;
    brevanta::TForm2 form2;
    form1.SetAboutWindow(&form2);
    brevanta::AddProgramFeatures(form1, form2);
    if (brevanta::Zoom* zoom = brevanta::ZoomOf(form1)) brevanta::RunHandler([&] { brevanta::StartZoom(*zoom, options); });
    form1.show();
    return application.exec();
}
