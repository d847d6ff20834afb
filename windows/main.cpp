#include "windows/AccessibleRoles.h"
#include "windows/Console.h"
#include "windows/Languages.h"
#include "windows/ProgramFeatures.h"
#include "windows/StartOptions.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/FailureReport.h"
#include "windows/files/WorkFiles.h"
#include "windows/view/WindowZoom.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Read before any display is opened: help, the version, a mistake of
    // use and a worksheet are answered on a text console too, and in the
    // language of the run, which needs no display either.
    QStringList arguments;
    std::vector<std::string> bytes;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        bytes.emplace_back(argv[i]);
    }
    const brevanta::CommandLine commandLine = brevanta::ReadCommandLine(arguments, bytes);
    if (commandLine.ask != brevanta::CommandLine::Ask::Run)
        return brevanta::RunWithoutWindows(argc > 0 ? argv[0] : nullptr, arguments, bytes, commandLine);

    const QString language = brevanta::RunLanguage(commandLine.language);
    // Before the application object, which reads the desktop's locale.
    brevanta::PrepareSystemLocale(language);
    QApplication application(argc, argv);
    // Before any text is worded: the windows, the workbench's captions and
    // what the start may have to say.
    brevanta::InstallLanguage(language, brevanta::ProgramCatalogFolders());
    const brevanta::StartOptions options = brevanta::ReadStartOptions(commandLine);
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
    if (brevanta::Zoom* zoom = brevanta::ZoomOf(form1))
        brevanta::RunHandler([&] { brevanta::StartZoom(*zoom, options, form1.announcer); });
    // Before the window first shows, so that it shows the file's matrices
    // from its first paint on.
    brevanta::OpenFileAtStart(form1, options.file);
    form1.show();
    return application.exec();
}
