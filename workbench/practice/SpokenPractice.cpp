/*
 * Turns practice events into sentences for a screen reader, each a translated pattern filled in by
 * Format, so the wording stays with the translators.
 */
#include "workbench/practice/SpokenPractice.h"
#include "workbench/Words.h"

namespace brevanta {

std::string CheckAnnouncement(const AnswerCheck& check, int solved, int tried)
{
    // An empty list of wrong cells takes the shorter pattern, leaving no empty gap between verdict
    // and score.
    const std::string wrong = WrongCellsText(check);
    if (wrong.empty()) return Format(Tr("%1. %2."), VerdictText(check), ScoreText(solved, tried));
    // TRANSLATORS: the verdict, the wrong cells (a sentence of their own) and the score.
    return Format(Tr("%1. %2 %3."), VerdictText(check), wrong, ScoreText(solved, tried));
}

std::string NewTaskAnnouncement(std::string_view code, const TaskSpec& spec)
{
    // %3 appears twice because the inner size is both matrix 1's columns and matrix 2's rows.
    return Format(Tr("New task, code %1: matrix 1 has %2 rows and %3 columns, matrix 2 has %3 rows and %4 columns."),
                  code, spec.rows1, spec.inner, spec.cols2);
}

std::string TaskOpenedAnnouncement(std::string_view code)
{
    return Format(Tr("Task %1 opened."), code);
}

std::string CodeRefusal(std::string_view message)
{
    return Format(Tr("%1."), message);
}

std::string TaskCodeLine(std::string_view code)
{
    return Format(Tr("Task code: %1"), code);
}

} // namespace brevanta
