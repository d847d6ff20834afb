#include "windows/WorksheetCommand.h"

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

// The PDF is drawn with Qt's fonts and paint engine, which need an
// application, but never on a screen: the offscreen platform serves with a
// display and without one alike, and the same code gives the same pages
// either way. Only the program's name is passed on: the worksheet's own
// --title is no window title for Qt to take.
int WritePdf(const WorksheetCommand& command, const QString& path)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "brevanta";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    QGuiApplication application(argc, argv);
    return WriteWorksheetPdf(command.sheet, QString::fromStdString(command.title), path, WorksheetPdfLayout());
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
    const QString path = QString::fromStdString(command.output);
    try {
        switch (command.file) {
        case WorksheetFile::MoodleXml: {
            const std::string xml = MoodleQuizXml(command.sheet, command.title);
            SaveFileWhole(path, QByteArray::fromStdString(xml), QuizWriteFailure);
            break;
        }
        case WorksheetFile::Pdf:
            WritePdf(command, path);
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
