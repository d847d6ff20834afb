#pragma once

#include "workbench/worksheet/Worksheet.h"

#include <string>
#include <string_view>

namespace brevanta {

// The sheet as a quiz for Moodle, in Moodle's XML format, UTF-8: a category
// named after the sheet code, then one cloze question per task. A question
// shows the two matrices as HTML tables and asks for the product in a table
// of numeric fields, one per cell, each worth a point and right only at the
// exact value; its name holds the task's code. `title` is what the teacher
// typed, made a title by SheetTitle (which throws EWorksheet for one a file
// cannot hold). Every character that XML, HTML or the cloze syntax reads
// specially is escaped, so that the title says nothing but itself.
std::string MoodleQuizXml(const Worksheet& sheet, std::string_view title);

// "Cannot write the quiz to /home/kim/7b.xml: Permission denied": a quiz file
// that could not be written whole, with the system's reason. Any file that
// was there before is left as it was.
std::string QuizWriteFailure(std::string_view path, std::string_view reason);

} // namespace brevanta
