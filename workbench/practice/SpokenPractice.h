#pragma once

#include "workbench/practice/Practice.h"

#include <string>
#include <string_view>

namespace brevanta {

// What a screen reader hears of practice beyond the texts it shows.

// A check as one sentence: the verdict, the wrong cells if any, the score:
// "3 of 4 cells right. Wrong: row 2, column 1. Score: 0 of 1 tasks solved."
std::string CheckAnnouncement(const AnswerCheck& check, int solved, int tried);
// "New task, code 22D6VY8Q: matrix 1 has 2 rows and 3 columns, matrix 2 has
// 3 rows and 2 columns."
std::string NewTaskAnnouncement(std::string_view code, const TaskSpec& spec);
// "Task 22D6VY8Q opened."
std::string TaskOpenedAnnouncement(std::string_view code);
// Why a typed code opens no task, as the sentence shown and said beside it.
std::string CodeRefusal(std::string_view message);
// The line that shows the task's code: "Task code: 22D6VY8Q".
std::string TaskCodeLine(std::string_view code);

} // namespace brevanta
