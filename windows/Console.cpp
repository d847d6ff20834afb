// The program on a text console: what it answers and what it writes
// without opening a window, in the language of the run.
#include "windows/Console.h"

#include "windows/Languages.h"
#include "windows/StartOptions.h"
#include "windows/WorksheetCommand.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace brevanta {

int RunWithoutWindows(const char* program, const QStringList& arguments, const std::vector<std::string>& bytes,
                      const CommandLine& first)
{
    // An application object for the catalogs (Qt installs its own
    // translators only with one), given the program's name and nothing
    // else: a worksheet's --title is no window title for Qt to take. Both
    // outlive the application, as Qt asks.
    static QByteArray name;
    static char* argv[2] = {};
    static int argc = 1;
    name = program && *program ? QByteArray(program) : QByteArrayLiteral("brevanta");
    argv[0] = name.data();
    std::unique_ptr<QCoreApplication> application;
    if (first.ask == CommandLine::Ask::Worksheet) {
        // The PDF is drawn with Qt's fonts and paint engine, which need a
        // GUI application, but never on a screen: the offscreen platform
        // serves with a display and without one alike, and the same code
        // gives the same pages either way.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    InstallLanguage(RunLanguage(first.language), ProgramCatalogFolders());
    const CommandLine line = ReadCommandLine(arguments, bytes);
    switch (line.ask) {
    case CommandLine::Ask::Answer:
        std::fputs(line.out.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Ask::Mistake:
        std::fputs(line.err.toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Ask::Worksheet:
        return RunWorksheetCommand(line);
    case CommandLine::Ask::Run:
        break;
    }
    // The same arguments read the same way: a run's command line is never
    // handed here.
    return 2;
}

} // namespace brevanta
