#include "workbench/worksheet/SheetWords.h"

#include "workbench/PaperWords.h"
#include "workbench/Spoken.h"

namespace brevanta {

std::string TaskNumber(int number)
{
    return std::to_string(number) + ".";
}

std::string PrintedTaskCode(std::string_view code)
{
    return "Task code: " + std::string(code);
}

std::string SheetCodeLine(std::string_view code)
{
    return "Sheet code: " + std::string(code);
}

std::string PageOfPages(int page, int pages)
{
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

std::string TasksWords(int tasks)
{
    return tasks == 1 ? std::string("1 task") : std::to_string(tasks) + " tasks";
}

std::string TaskListEntry(int number, int rows1, int inner, int cols2, std::string_view code)
{
    return "Task " + std::to_string(number) + ": " + SizeWords(rows1, inner) + " times " + SizeWords(inner, cols2) +
           ", code " + std::string(code);
}

std::string SheetPdfSaved(int tasks, int pages)
{
    return "Worksheet of " + TasksWords(tasks) + " saved as PDF, " + PagesWords(pages);
}

std::string SheetPrinted(int tasks, int pages)
{
    return "Worksheet of " + TasksWords(tasks) + " printed, " + PagesWords(pages);
}

std::string SheetQuizSaved(int tasks, std::string_view fileName)
{
    return "Worksheet of " + TasksWords(tasks) + " saved as a Moodle quiz, " + std::string(fileName);
}

std::string NewSheetWords(std::string_view code, int tasks)
{
    return "New sheet, code " + std::string(code) + ", " + TasksWords(tasks);
}

std::string SheetOpenedWords(std::string_view code, int tasks)
{
    return "Sheet " + std::string(code) + " opened, " + TasksWords(tasks);
}

std::string TaskOpenedWords(std::string_view code)
{
    return "Task " + std::string(code) + " opened in the practice window";
}

std::string SheetCodeRefusal(std::string_view message)
{
    return "That sheet code cannot be opened: " + std::string(message);
}

} // namespace brevanta
