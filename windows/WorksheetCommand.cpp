#include "windows/WorksheetCommand.h"

#include "windows/Languages.h"
#include "windows/StartOptions.h"
#include "windows/base/SaveFile.h"
#include "windows/worksheet/WorksheetPrint.h"
#include "workbench/worksheet/MoodleQuiz.h"
#include "workbench/worksheet/WorksheetOptions.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <random>

namespace brevanta {

namespace {

void SayError(const std::string& message)
{
    std::fprintf(stderr, "brevanta: %s\n", message.c_str());
}

std::uint64_t FreshEntropy()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace

int RunWorksheetCommand(const CommandLine& line)
{
    WorksheetCommand command;
    try {
        command = ReadWorksheetOptions(line.worksheet, FreshEntropy());
    } catch (const Exception& e) {
        SayError(e.Message());
        return 2;
    }
    // The PDF is drawn with Qt's fonts and paint engine, which need an
    // application, but never on a screen: the offscreen platform serves with
    // a display and without one alike, and the same code gives the same
    // pages either way. Only the program's name is passed on: the
    // worksheet's own --title is no window title for Qt to take.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "brevanta";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    QGuiApplication application(argc, argv);
    // The sheet, the quiz and what goes wrong in writing them are worded in
    // the language of the run, as the worksheet window words them.
    InstallLanguage(RunLanguage(line.language), ProgramCatalogFolders());
    const QString path = QString::fromStdString(command.output);
    try {
        // Read again now that it is worded in that language: the default
        // title is the language's own.
        command.title = SheetTitle(line.worksheet.title.value_or(""));
        switch (command.file) {
        case WorksheetFile::MoodleXml: {
            const std::string xml = MoodleQuizXml(command.sheet, command.title);
            SaveFileWhole(path, QByteArray::fromStdString(xml), QuizWriteFailure);
            break;
        }
        case WorksheetFile::Pdf:
            WriteWorksheetPdf(command.sheet, QString::fromStdString(command.title), path, WorksheetPdfLayout());
            break;
        }
    } catch (const Exception& e) {
        SayError(e.Message());
        return 1;
    }
    std::printf("%s\n", command.sheet.code.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace brevanta
