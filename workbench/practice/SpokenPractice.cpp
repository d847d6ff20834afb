#include "workbench/practice/SpokenPractice.h"

namespace brevanta {

std::string CheckAnnouncement(const AnswerCheck& check, int solved, int tried)
{
    std::string spoken = VerdictText(check) + ". ";
    const std::string wrong = WrongCellsText(check);
    if (!wrong.empty()) spoken += wrong + " ";
    return spoken + ScoreText(solved, tried) + ".";
}

std::string NewTaskAnnouncement(std::string_view code, const TaskSpec& spec)
{
    const std::string inner = std::to_string(spec.inner);
    return "New task, code " + std::string(code) + ": matrix 1 has " + std::to_string(spec.rows1) + " rows and "
        + inner + " columns, matrix 2 has " + inner + " rows and " + std::to_string(spec.cols2) + " columns.";
}

std::string TaskOpenedAnnouncement(std::string_view code)
{
    return "Task " + std::string(code) + " opened.";
}

std::string CodeRefusal(std::string_view message)
{
    return std::string(message) + ".";
}

std::string TaskCodeLine(std::string_view code)
{
    return "Task code: " + std::string(code);
}

} // namespace brevanta
