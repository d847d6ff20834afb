#include "workbench/worksheet/SheetWords.h"

#include "workbench/PaperWords.h"
#include "workbench/Spoken.h"

namespace brevanta {

namespace {

std::uint64_t Count(int n)
{
    return static_cast<std::uint64_t>(n < 0 ? 0 : n);
}

const char* PageOfPagesPattern(int pages)
{
    return TrN("Page %1 of %2", "Page %1 of %2", Count(pages));
}

} // namespace

std::string TaskNumber(int number)
{
    return std::to_string(number) + ".";
}

std::string PrintedTaskCode(std::string_view code)
{
    return Format(Tr("Task code: %1"), code);
}

std::string SheetCodeLine(std::string_view code)
{
    return Format(Tr("Sheet code: %1"), code);
}

std::string PageOfPages(int page, int pages)
{
    return Format(PageOfPagesPattern(pages), page, pages);
}

std::vector<PageOfPagesPiece> PageOfPagesPieces()
{
    const std::string_view pattern = PageOfPagesPattern(2);
    std::vector<PageOfPagesPiece> pieces;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            if (!text.empty()) pieces.push_back({PageOfPagesPiece::Kind::Text, std::move(text)});
            text.clear();
            pieces.push_back(
                {pattern[i + 1] == '1' ? PageOfPagesPiece::Kind::Page : PageOfPagesPiece::Kind::Pages, {}});
            ++i;
            continue;
        }
        text += pattern[i];
    }
    if (!text.empty()) pieces.push_back({PageOfPagesPiece::Kind::Text, std::move(text)});
    return pieces;
}

std::string TasksWords(int tasks)
{
    return Format(TrN("%1 task", "%1 tasks", Count(tasks)), tasks);
}

std::string TaskListEntry(int number, int rows1, int inner, int cols2, std::string_view code)
{
    // TRANSLATORS: a task in the worksheet window's list: "Task 3: 2 by 3
    // times 3 by 2, code 22D6VY8Q"; %2 and %3 are the sizes of the matrices.
    return Format(Tr("Task %1: %2 times %3, code %4"), number, SizeWords(rows1, inner), SizeWords(inner, cols2), code);
}

std::string SheetPdfSaved(int tasks, int pages)
{
    // TRANSLATORS: %1 is the number of tasks; %2 is the number of pages
    // already in words, such as "3 pages".
    return Format(TrN("Worksheet of %1 task saved as PDF, %2", "Worksheet of %1 tasks saved as PDF, %2", Count(tasks)),
                  tasks, PagesWords(pages));
}

std::string SheetPrinted(int tasks, int pages)
{
    // TRANSLATORS: %1 is the number of tasks; %2 is the number of pages
    // already in words, such as "3 pages".
    return Format(TrN("Worksheet of %1 task printed, %2", "Worksheet of %1 tasks printed, %2", Count(tasks)), tasks,
                  PagesWords(pages));
}

std::string SheetQuizSaved(int tasks, std::string_view fileName)
{
    return Format(TrN("Worksheet of %1 task saved as a Moodle quiz, %2",
                      "Worksheet of %1 tasks saved as a Moodle quiz, %2", Count(tasks)),
                  tasks, fileName);
}

std::string NewSheetWords(std::string_view code, int tasks)
{
    return Format(TrN("New sheet, code %1, %2 task", "New sheet, code %1, %2 tasks", Count(tasks)), code, tasks);
}

std::string SheetOpenedWords(std::string_view code, int tasks)
{
    return Format(TrN("Sheet %1 opened, %2 task", "Sheet %1 opened, %2 tasks", Count(tasks)), code, tasks);
}

std::string TaskOpenedWords(std::string_view code)
{
    return Format(Tr("Task %1 opened in the practice window"), code);
}

std::string SheetCodeRefusal(std::string_view message)
{
    // TRANSLATORS: %1 says what is wrong with the code, a sentence of its own.
    return Format(Tr("That sheet code cannot be opened: %1"), message);
}

} // namespace brevanta
