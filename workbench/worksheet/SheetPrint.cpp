// What a printed worksheet holds, whoever prints it.
#include "workbench/worksheet/SheetPrint.h"

#include "workbench/IntegerText.h"
#include "workbench/worksheet/SheetWords.h"

#include <algorithm>
#include <cstdlib>

namespace brevanta {

namespace {

// Converts the values, taken row by row, into printed text; room stays empty, so each column is
// only as wide as its own entries.
PrintedMatrix Entries(const std::vector<std::int32_t>& values, int rows, int cols)
{
    PrintedMatrix matrix{rows, cols, {}, {}};
    matrix.entries.reserve(values.size());
    for (const std::int32_t value : values) matrix.entries.push_back(IntToStr(value));
    return matrix;
}

// Makes rows times cols empty entries, each a blank cell for handwriting, with room setting how
// wide every column is.
PrintedMatrix Blank(int rows, int cols, std::string room)
{
    return {rows, cols, std::vector<std::string>(static_cast<std::size_t>(rows * cols)), std::move(room)};
}

} // namespace

std::string ProductRoom(const TaskSpec& spec)
{
    // The largest entry magnitude squared times the inner size bounds any product cell: for
    // largest magnitude 9, an unsigned range and inner 2, 9·9·2 = 162 has three digits, giving
    // "0000".
    const long long most = std::max(std::llabs(LowestEntry(spec.range)), std::llabs(HighestEntry(spec.range)));
    const std::string bound = std::to_string(most * most * spec.inner);
    const bool signedEntries = LowestEntry(spec.range) < 0;
    return (signedEntries ? "-" : "") + std::string(bound.size() + 1, '0');
}

PrintedSheet MakePrintedSheet(const Worksheet& sheet, std::string_view typedTitle)
{
    PrintedSheet printed;
    printed.title = SheetTitle(typedTitle);
    printed.nameLine = Tr(kNameClassDate);
    printed.codeLine = SheetCodeLine(sheet.code);
    const std::vector<SheetTask>& tasks = sheet.tasks;
    printed.tasks.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Task& task = tasks[i].task;
        const TaskSpec& spec = task.spec;
        // Tasks are numbered from 1 in sheet order, each with factor 1 (rows1 × inner), factor 2
        // (inner × cols2) and a blank product grid (rows1 × cols2).
        printed.tasks.push_back(
            {TaskNumber(static_cast<int>(i + 1)),
             PrintedTaskCode(tasks[i].code),
             {Entries(task.factor1, spec.rows1, spec.inner), Entries(task.factor2, spec.inner, spec.cols2),
              Blank(spec.rows1, spec.cols2, ProductRoom(spec))}});
    }
    // Without a key, keyHeading and key stay empty.
    if (!sheet.settings.answerKey) return printed;
    printed.keyHeading = Tr(kAnswerKeyHeading);
    printed.key.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Task& task = tasks[i].task;
        // A key entry holds only the filled product, with no extra room.
        printed.key.push_back({TaskNumber(static_cast<int>(i + 1)),
                               PrintedTaskCode(tasks[i].code),
                               {Entries(task.product, task.spec.rows1, task.spec.cols2)}});
    }
    return printed;
}

} // namespace brevanta
