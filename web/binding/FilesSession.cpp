/*
 * Reading, saving and keeping work for the page: each action runs inside page_.Run and reports
 * failure by throwing an Exception there, so its Outcome comes from Run. KnownFiles in files_
 * decides which file is on show and whether the work has unsaved changes. The constructor listens
 * for ended steps and history moves and raises WorkChanged after either. ReadFailed and NotKept
 * throw only words, so a browser's refusal is reported like any other failure.
 */
#include "web/binding/FilesSession.h"

#include "workbench/Exceptions.h"
#include "workbench/files/SpokenFiles.h"
#include "workbench/files/WorkFile.h"
#include "workbench/history/History.h"

#include <utility>

namespace brevanta::web {

namespace {

// A page never looks at a file again after it has read or downloaded it:
// there is nothing to tell whether another program has changed it, and the
// files' stamps stay empty.
const std::string kNoStamp;

} // namespace

FilesSession::FilesSession(PageSession& page, History& history) : page_(page), files_(page.State())
{
    // Both connections are scoped and held in connections_, so they last as long as this object.
    // Each handler ignores its argument.
    connections_.push_back(page_.State().Steps.Ended.ConnectScoped([this](UserStepName) { WorkChanged.Emit(); }));
    connections_.push_back(history.Moved.ConnectScoped([this](const HistoryMove&) { WorkChanged.Emit(); }));
}

Outcome FilesSession::MayOpen(std::string_view name, std::uint64_t size)
{
    return page_.Run([name, size] {
        // Only sizes above kWorkFileMaxBytes are refused; a file of exactly that size passes.
        if (size > kWorkFileMaxBytes) throw Exception(OpenFailure(name, TooLargeReason(size, kWorkFileMaxBytes)));
    });
}

Outcome FilesSession::Open(std::string_view name, std::string_view bytes)
{
    return page_.Run([this, name, bytes] {
        SavedWork work;
        try {
            work = ReadWorkFile(bytes);
        } catch (const Exception& e) {
            // The read error is rethrown with the file's name, so the message gives both the file
            // and what is wrong.
            throw Exception(OpenFailure(name, e.Message()));
        }
        // Reached only after a successful read, so a bad file leaves the work and the file on show
        // unchanged.
        files_.Open(std::string(name), work, kNoStamp);
        page_.Say(OpenedWords(name));
    });
}

Outcome FilesSession::ReadFailed(std::string_view name, std::string_view reason)
{
    return page_.Run([name, reason] { throw Exception(OpenFailure(name, reason)); });
}

SavedFile FilesSession::Save()
{
    SavedFile saved;
    saved.outcome = page_.Run([this, &saved] {
        const std::string text = WriteWorkFile(TakeWork(page_.State()));
        const std::string& file = files_.SavePath();
        // With no file on show, the work takes the untitled name. Otherwise only the last part of
        // the stored path is used.
        std::string name = file.empty() ? UntitledWorkFileName() : std::string(Documents::FileName(file));
        files_.Saved(name, kNoStamp);
        page_.Say(SavedWords(name));
        saved.name = std::move(name);
        saved.text = text;
    });
    // A failure can come after name or text were filled, so both are cleared and the browser gets
    // nothing to download.
    if (!saved.outcome.error.empty()) saved = {std::move(saved.outcome), {}, {}};
    return saved;
}

std::string FilesSession::UnsavedQuestion() const
{
    // "" when files_ has no unsaved changes.
    if (!files_.HasUnsavedChanges()) return {};
    return UnsavedChangesQuestion(Documents::FileName(files_.SavePath()));
}

std::string FilesSession::Kept() const
{
    return WriteKeptWork(files_.Kept());
}

Outcome FilesSession::Resume(std::string_view text)
{
    Outcome outcome = page_.Run([this, text] {
        KeptWork kept;
        try {
            kept = ReadKeptWork(text);
        } catch (const Exception& e) {
            throw Exception(KeptWorkDropped(e.Message()));
        }
        files_.Resume(kept);
    });
    // The page starts showing the kept work: nothing of it is news.
    outcome.announcements.clear();
    return outcome;
}

Outcome FilesSession::NotKept(std::string_view reason)
{
    return page_.Run([reason] { throw Exception(WorkNotKept(reason)); });
}

} // namespace brevanta::web
