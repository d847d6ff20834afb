// A practice task as the desktop's core makes it, for the page's tests to
// compare with what the page makes of the same code:
//
//   practice_task CODE                        the task of CODE
//   practice_task --new ROWS1 INNER COLS2 RANGE   a new task, seeded by the system
//
// Prints one line of JSON: {"code": "22D6VY8Q", "rows1": 2, "inner": 3,
// "cols2": 2, "range": 1, "factor1": [["-9", ...], ...], "factor2": [...]},
// the factors as the practice window's grids show them. A code that opens
// no task prints {"refusal": "..."}. Built natively only, from the same
// library as the desktop program.
#include "workbench/practice/Practice.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using brevanta::MatrixGrid;

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') quoted += '\\';
        if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
            quoted += escaped;
            continue;
        }
        quoted += ch;
    }
    return quoted + "\"";
}

std::string Cells(const MatrixGrid& grid)
{
    std::string rows = "[";
    for (int r = 0; r < grid.RowCount(); ++r) {
        rows += r ? ", [" : "[";
        for (int c = 0; c < grid.ColCount(); ++c) rows += (c ? ", " : "") + Quoted(grid.Cell(c, r));
        rows += "]";
    }
    return rows + "]";
}

int Usage()
{
    std::fputs("usage: practice_task CODE | practice_task --new ROWS1 INNER COLS2 RANGE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    brevanta::PracticeSession practice;
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 6 && first == "--new") {
        int numbers[4];
        for (int i = 0; i < 4; ++i) {
            char* end = nullptr;
            numbers[i] = static_cast<int>(std::strtol(argv[2 + i], &end, 10));
            if (end == argv[2 + i] || *end != '\0') return Usage();
        }
        for (int i = 0; i < 3; ++i)
            if (numbers[i] < 1 || numbers[i] > brevanta::TaskSpec::kMaxSize) return Usage();
        if (numbers[3] < 0 || numbers[3] >= brevanta::kEntryRangeCount) return Usage();
        practice.NewTask(numbers[0], numbers[1], numbers[2], static_cast<brevanta::EntryRange>(numbers[3]));
    } else if (argc == 2 && first != "--new") {
        try {
            practice.OpenCode(first);
        } catch (const brevanta::ETaskCode& e) {
            std::printf("{\"refusal\": %s}\n", Quoted(e.Message()).c_str());
            return 0;
        }
    } else {
        return Usage();
    }
    const brevanta::TaskSpec& spec = practice.CurrentTask().spec;
    std::printf("{\"code\": %s, \"rows1\": %d, \"inner\": %d, \"cols2\": %d, \"range\": %d, \"factor1\": %s, "
                "\"factor2\": %s}\n",
                Quoted(practice.Code()).c_str(), spec.rows1, spec.inner, spec.cols2, static_cast<int>(spec.range),
                Cells(practice.factor1).c_str(), Cells(practice.factor2).c_str());
    return 0;
}
