#pragma once

#include "workbench/files/WorkFile.h"

#include <map>
#include <optional>
#include <string>

namespace brevanta {

class Workbench;

// The files of one run as the program last read or wrote them, and the
// rules that follow for the work on show: which file Save writes, whether
// the work has changes that are not in that file, and whether another
// program has changed the file since. Every front end asks these here, so
// that the rules are the same everywhere.
//
// Which document is on show, and so which file Save writes, moves with the
// history (Workbench::documents): undoing an Open puts the document before
// it on show again, with its file. What a file holds is known per path, not
// per document: the same file can be opened twice in a run, and whatever
// was saved to it last is what it holds for every document of that path.
//
// A file's stamp tells its bytes apart: the front end makes it (a hash of
// the bytes, say) from the bytes it read or wrote, and again from the
// bytes the file holds before Save replaces them.
class KnownFiles {
public:
    explicit KnownFiles(Workbench& wb) : wb_(wb) { }
    KnownFiles(const KnownFiles&) = delete;
    KnownFiles& operator=(const KnownFiles&) = delete;

    // The path Save writes to: the file of the document on show; empty when
    // it has none, and Save asks for a name as Save as does.
    const std::string& SavePath() const;

    // Whether the matrices and the boxes on show differ from what the file
    // of the document on show holds. Work of no file has nothing to compare
    // with and never counts as changed: closing it asks nothing, as the
    // program always closed.
    bool HasUnsavedChanges() const;

    // Whether the file of the document on show holds other bytes than those
    // this run last read from it or wrote to it, `stamp` being the stamp of
    // what it holds now. None means no file is there any more: saving makes
    // it anew and loses nothing, so that is no change to ask about.
    bool ChangedElsewhere(const std::optional<std::string>& stamp) const;

    // Puts `work`, read from the file at `path` whose bytes had `stamp`, in
    // place of the matrices and the boxes, together with a new document of
    // that file, as one step of the user's that Undo takes back whole.
    void Open(const std::string& path, const SavedWork& work, std::string stamp);

    // The work on show has been written whole to the file at `path`, making
    // bytes of `stamp`. Save as gives the document on show that file.
    void Saved(const std::string& path, std::string stamp);

    // The work on show as a browser keeps it for the next visit, with the
    // name of its file and whether it has changes that are not in it.
    KeptWork Kept() const;
    // Puts kept work in place as the work the run starts with, no step to
    // undo (ShowKeptWork), and its file, if it names one, on show with it.
    // What that file holds is not kept: work kept with changes counts as
    // changed until it is saved.
    void Resume(const KeptWork& work);

private:
    struct Known {
        WorkSnapshot work;
        std::string stamp;
    };
    const Known* KnownOnShow() const;

    Workbench& wb_;
    std::map<std::string, Known> files_;
};

} // namespace brevanta
