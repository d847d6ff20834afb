#include "windows/WorksheetCommand.h"

#include "windows/StartOptions.h"
#include "windows/base/SaveFile.h"
#include "windows/worksheet/WorksheetPrint.h"
#include "workbench/worksheet/MoodleQuiz.h"
#include "workbench/worksheet/WorksheetOptions.h"

#include <QString>

#include <cerrno>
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
            WriteWorksheetPdf(command.sheet, QString::fromStdString(command.title), path, WorksheetPdfLayout());
            break;
        }
    } catch (const Exception& e) {
        SayError(e.Message());
        return 1;
    }
    // Printed once the file is there: a script that reads the code finds
    // its file. Where the code cannot be printed (a full disk behind a
    // redirection), the file stays: it is whole, and carries the code.
    errno = 0;
    const std::string code = command.sheet.code + '\n';
    if (std::fputs(code.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        const int error = errno;
        SayError(SheetCodeNotPrinted(command.output, command.file, qt_error_string(error).toStdString()));
        return 1;
    }
    return 0;
}

} // namespace brevanta
