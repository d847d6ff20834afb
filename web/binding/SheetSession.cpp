/*
 * Holds one Worksheet and changes it only by building a whole new one and assigning it. SetChoices
 * rebuilds from the new settings with the current seed, NewSheet draws from fresh entropy with the
 * current settings, and OpenCode rebuilds from a code. Each change and each export runs inside
 * Guarded, so a throw before the assignment leaves sheet_ untouched and comes back as the failed
 * outcome, while the words to announce gather in the outcome. View, Quiz and Printed only read
 * sheet_.
 */
#include "web/binding/SheetSession.h"

#include "workbench/worksheet/MoodleQuiz.h"
#include "workbench/worksheet/SheetCaptions.h"
#include "workbench/worksheet/SheetWords.h"

namespace brevanta::web {

namespace {

// Runs a change of the sheet and what it says; a failure leaves the sheet
// as it was.
template <typename Change>
Outcome Guarded(Change&& change)
{
    Outcome outcome;
    try {
        // The change pushes what it says into the outcome's announcements; on a throw the whole
        // outcome is replaced, so anything pushed before the throw is not said.
        change(outcome.announcements);
    } catch (...) {
        outcome = FailedOutcome();
    }
    return outcome;
}

int Count(const Worksheet& sheet)
{
    return static_cast<int>(sheet.tasks.size());
}

} // namespace

SheetSession::SheetSession(std::uint64_t entropy) : sheet_(MakeWorksheet(WorksheetSettings{}, entropy))
{
}

SheetView SheetSession::View() const
{
    SheetView view{sheet_.settings, sheet_.code, SheetCodeLine(sheet_.code), {}, {}};
    for (std::size_t i = 0; i < sheet_.tasks.size(); ++i) {
        const SheetTask& task = sheet_.tasks[i];
        const TaskSpec& spec = task.task.spec;
        // Tasks are numbered from 1 in the list, in the sheet's order.
        view.tasks.push_back(TaskListEntry(static_cast<int>(i + 1), spec.rows1, spec.inner, spec.cols2, task.code));
        view.taskCodes.push_back(task.code);
    }
    return view;
}

Outcome SheetSession::SetChoices(const WorksheetSettings& settings)
{
    // A change of choices is said by nothing.
    return Guarded([&](std::vector<std::string>&) { sheet_ = WorksheetOfSeed(settings, sheet_.seed); });
}

Outcome SheetSession::NewSheet(std::uint64_t entropy)
{
    return Guarded([&](std::vector<std::string>& said) {
        sheet_ = MakeWorksheet(sheet_.settings, entropy);
        said.push_back(NewSheetWords(sheet_.code, Count(sheet_)));
    });
}

SheetCodeOutcome SheetSession::OpenCode(std::string_view typed)
{
    SheetCodeOutcome result;
    result.outcome = Guarded([&](std::vector<std::string>& said) {
        // Only ESheetCode is caught here, so a bad code is a refusal with an outcome that has no
        // error; any other throw reaches Guarded and fails the call with no refusal.
        try {
            sheet_ = OpenSheetCode(typed);
        } catch (const ESheetCode& e) {
            // Said where the code was typed; the sheet on show stays.
            result.refusal = SheetCodeRefusal(e.Message());
            said.push_back(result.refusal);
            return;
        }
        said.push_back(SheetOpenedWords(sheet_.code, Count(sheet_)));
    });
    return result;
}

std::string SheetSession::TitleRefusal(std::string_view typed) const
{
    try {
        SheetTitle(typed);
        return {};
    } catch (const EWorksheet& e) {
        return e.Message();
    }
}

QuizDownload SheetSession::Quiz(std::string_view title) const
{
    QuizDownload download;
    download.outcome = Guarded([&](std::vector<std::string>& said) {
        download.bytes = MoodleQuizXml(sheet_, title);
        download.fileName = SheetFileName(sheet_.code, "xml");
        said.push_back(SheetQuizSaved(Count(sheet_), download.fileName));
    });
    return download;
}

PrintedOutcome SheetSession::Printed(std::string_view title) const
{
    PrintedOutcome printed;
    printed.outcome = Guarded([&](std::vector<std::string>&) {
        printed.sheet = MakePrintedSheet(sheet_, title);
        printed.documentName = SheetFileName(sheet_.code, "");
    });
    return printed;
}

} // namespace brevanta::web
