// Feeds arbitrary bytes to the sheet code reader: every text either gives a
// sheet whose code is the text itself, in capitals and without the white
// space around it, with settings in range and tasks that their own codes
// bring back, or is refused with a message for the teacher. Nothing else
// may happen.

#include "Escaped.h"
#include "workbench/CharacterNames.h"
#include "workbench/Task.h"
#include "workbench/TaskCode.h"
#include "workbench/worksheet/Worksheet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using brevanta_fuzz::Escaped;

// Prints the input in escaped form with the reason and aborts, so the fuzzer keeps that input as a
// crashing case; it never returns.
[[noreturn]] void Fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "sheet_code_fuzzer: for the code %s: %s\n", Escaped(text).c_str(), what.c_str());
    std::abort();
}

// Only ASCII a to z are raised; every other byte, including those of UTF-8 sequences, passes
// unchanged, so the comparison with the reader's code stays byte for byte.
std::string Capitals(std::string_view text)
{
    std::string upper(text);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper;
}

void CheckSheet(std::string_view code, const brevanta::Worksheet& sheet)
{
    using namespace brevanta;
    const WorksheetSettings& s = sheet.settings;
    // The sheet must carry the input itself as its code, trimmed of the space around it and raised
    // to capitals.
    if (sheet.code != Capitals(TrimmedInvisibleSpace(code))) Fail(code, "its sheet has the code " + sheet.code);
    // Encoding the settings and seed again must give back the same code, so one code stands for
    // exactly one set of settings.
    if (EncodeSheetCode(s, sheet.seed) != sheet.code) Fail(code, "its settings encode otherwise");
    if (sheet.seed >= kSheetSeedCount) Fail(code, "the seed " + std::to_string(sheet.seed));
    if (s.tasks < WorksheetSettings::kMinTasks || s.tasks > WorksheetSettings::kMaxTasks
        || sheet.tasks.size() != static_cast<std::size_t>(s.tasks))
        Fail(code, std::to_string(sheet.tasks.size()) + " tasks for " + std::to_string(s.tasks));
    // Mixed sheets allow tasks up to their own larger limit; otherwise each task is held to the
    // plain task limit and, below, to the sheet's own sizes.
    const int largest = s.mixed ? WorksheetSettings::kMaxMixedSize : TaskSpec::kMaxSize;
    for (const SheetTask& task : sheet.tasks) {
        const TaskSpec& spec = task.task.spec;
        if (spec.range != s.range) Fail(code, "a task of another range");
        for (const int size : {spec.rows1, spec.inner, spec.cols2})
            if (size < 1 || size > largest) Fail(code, "a task with a size of " + std::to_string(size));
        if (!s.mixed && (spec.rows1 != s.rows1 || spec.inner != s.inner || spec.cols2 != s.cols2))
            Fail(code, "a task of other sizes than its sheet's");
        // Each task's code must both be what its spec encodes to and decode back to that same
        // spec.
        if (task.code != EncodeTaskCode(spec) || DecodeTaskCode(task.code) != spec)
            Fail(code, "the task code " + task.code + " is not its task's");
        // Rebuilding from the spec alone must give the same factors and product, so a task is
        // fully given by its code.
        const Task again = MakeTask(spec);
        if (again.factor1 != task.task.factor1 || again.factor2 != task.task.factor2
            || again.product != task.task.product)
            Fail(code, "the task of " + task.code + " has other numbers");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    brevanta::Worksheet sheet;
    try {
        // Only ESheetCode is caught; any other exception leaves this function, ends the run
        // through std::terminate and so counts as a failure too.
        sheet = brevanta::OpenSheetCode(code);
    } catch (const brevanta::ESheetCode& e) {
        // A refusal is acceptable only when it carries a message to show.
        if (e.Message().empty()) Fail(code, "refused without a message");
        return 0;
    }
    CheckSheet(code, sheet);
    return 0;
}
