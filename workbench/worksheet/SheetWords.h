#pragma once

#include "workbench/Words.h"

#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// The words of a printed worksheet and what the worksheet window says.

// The line at the top of every task page, for the student to fill in.
// TRANSLATORS: the lines are where the student writes; keep them about as
// long as they are.
inline constexpr std::string_view kNameClassDate = N_(
    "Name: ______________________   Class: __________   Date: ______________");
// "7.": the number of a task on the sheet and in the answer key.
std::string TaskNumber(int number);
// "Task code: 22D6VY8Q", printed with each task: it opens the task in the
// practice window.
std::string PrintedTaskCode(std::string_view code);
// The heading of the answer key, which starts on a page of its own.
inline constexpr std::string_view kAnswerKeyHeading = N_("Answer key");
// The two halves of the footer of every page: "Sheet code: 7KX2M9PQ4R" and
// "Page 2 of 5".
std::string SheetCodeLine(std::string_view code);
std::string PageOfPages(int page, int pages);
// The same for a front end whose paper someone else counts (a browser
// counts the pages it prints, and knows how many there are only as it
// prints them): the sentence in pieces, each a text or the place of the
// page's number or of the number of pages, in the language's order. It
// takes the form the language has for two pages.
struct PageOfPagesPiece {
    enum class Kind { Text, Page, Pages };
    Kind kind = Kind::Text;
    std::string text; // for Kind::Text
};
std::vector<PageOfPagesPiece> PageOfPagesPieces();

// "10 tasks", "1 task".
std::string TasksWords(int tasks);
// "Task 3: 2 by 3 times 3 by 2, code 22D6VY8Q": a task in the window's list.
std::string TaskListEntry(int number, int rows1, int inner, int cols2, std::string_view code);

// What the worksheet window says once it has done something.
// "Worksheet of 10 tasks saved as PDF, 3 pages".
std::string SheetPdfSaved(int tasks, int pages);
// "Worksheet of 10 tasks printed, 3 pages".
std::string SheetPrinted(int tasks, int pages);
// "Worksheet of 10 tasks saved as a Moodle quiz, sheet.xml".
std::string SheetQuizSaved(int tasks, std::string_view fileName);
// "New sheet, code 7KX2M9PQ4R, 10 tasks".
std::string NewSheetWords(std::string_view code, int tasks);
// "Sheet 7KX2M9PQ4R opened, 10 tasks".
std::string SheetOpenedWords(std::string_view code, int tasks);
// "Task 22D6VY8Q opened in the practice window".
std::string TaskOpenedWords(std::string_view code);
// Why a typed sheet code opens no sheet: "That sheet code cannot be
// opened: <why>".
std::string SheetCodeRefusal(std::string_view message);

inline constexpr std::string_view kSheetPrinterFailed = N_(
    "The printer reported an error, so the worksheet was not printed");

} // namespace brevanta
