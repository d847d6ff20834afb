#include "windows/WorksheetCommand.h"

#include "windows/StartOptions.h"
#include "windows/base/SaveFile.h"
#include "workbench/worksheet/MoodleQuiz.h"
#include "workbench/worksheet/WorksheetOptions.h"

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
    const QString path = QString::fromStdString(command.output);
    try {
        switch (command.file) {
        case WorksheetFile::MoodleXml: {
            const std::string xml = MoodleQuizXml(command.sheet, command.title);
            SaveFileWhole(path, QByteArray::fromStdString(xml), QuizWriteFailure);
            break;
        }
        case WorksheetFile::Pdf:
            SayError("PDF output is not built yet");
            return 1;
        }
    } catch (const Exception& e) {
        SayError(e.Message());
        return 1;
    }
    std::printf("%s\n", command.sheet.code.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace brevanta
