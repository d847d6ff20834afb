#include "workbench/files/KnownFiles.h"

#include "workbench/UserStep.h"
#include "workbench/Workbench.h"

#include <utility>

namespace brevanta {

const std::string& KnownFiles::SavePath() const
{
    return wb_.documents.FileOnShow();
}

const KnownFiles::Known* KnownFiles::KnownOnShow() const
{
    const auto found = files_.find(SavePath());
    return found == files_.end() ? nullptr : &found->second;
}

bool KnownFiles::HasUnsavedChanges() const
{
    const Known* known = KnownOnShow();
    return known && SnapshotOf(wb_) != known->work;
}

bool KnownFiles::ChangedElsewhere(const std::optional<std::string>& stamp) const
{
    const Known* known = KnownOnShow();
    return known && stamp && *stamp != known->stamp;
}

void KnownFiles::Open(const std::string& path, const SavedWork& work, std::string stamp)
{
    {
        // The document and the cells in one step: undone, neither stays.
        UserStep step(wb_, UserStepName::OpenFile);
        wb_.documents.Open(path);
        OpenWork(wb_, work);
    }
    files_[path] = {SnapshotOf(wb_), std::move(stamp)};
}

void KnownFiles::Saved(const std::string& path, std::string stamp)
{
    wb_.documents.SetFileOnShow(path);
    files_[path] = {SnapshotOf(wb_), std::move(stamp)};
}

KeptWork KnownFiles::Kept() const
{
    KeptWork work = TakeKeptWork(wb_);
    work.file = std::string(Documents::FileName(SavePath()));
    work.changed = !work.file.empty() && HasUnsavedChanges();
    return work;
}

void KnownFiles::Resume(const KeptWork& work)
{
    ShowKeptWork(wb_, work);
    if (work.file.empty()) return;
    // Outside any step: the history starts with the file on show.
    wb_.documents.Open(work.file);
    // No work of the matrices is an empty snapshot: kept changes stay
    // changes, and the question before they give way is asked.
    files_[work.file] = {work.changed ? WorkSnapshot{} : SnapshotOf(wb_), {}};
}

} // namespace brevanta
