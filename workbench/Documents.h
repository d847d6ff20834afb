#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// Whose work the factor matrices and the boxes show: the work the program
// started with, or the work of a file opened in this run. Every Open puts a
// new document on show, also of a file opened before, since the file may
// hold other work by now. The history keeps the number of the document on
// show with the cells, so that undoing an Open takes the file back with its
// work and redoing it brings both again; Save writes the file of the
// document on show.
class Documents {
public:
    using Number = std::size_t;
    // The work the program started with: it has no file until it is saved.
    static constexpr Number kStartWork = 0;

    Number OnShow() const { return onShow_; }
    // The path of a document's file, as the window names it, with "/"
    // between folders; empty when it has none.
    const std::string& File(Number document) const;
    const std::string& FileOnShow() const { return File(onShow_); }

    // Puts a new document on show, of the file at `path`. Called inside the
    // user's step that puts the file's work in place, so that the history
    // takes both back together; outside any step for the work a run starts
    // with.
    Number Open(std::string path);
    // The document on show is kept in the file at `path` from now on (Save
    // as). Which document is on show stays, so this is no step to undo:
    // after undoing some typing, Save still writes the new file.
    void SetFileOnShow(std::string path);
    // Puts a document of this run on show again: the history's undo and redo.
    void Show(Number document);

    // The name of the file at `path`, without its folders.
    static std::string_view FileName(std::string_view path);

private:
    // Indexed by a document's number.
    std::vector<std::string> files_{std::string()};
    Number onShow_ = kStartWork;
};

} // namespace brevanta
