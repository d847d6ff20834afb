#pragma once

#include "web/binding/PageSession.h"
#include "workbench/Listeners.h"
#include "workbench/files/KnownFiles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {
class History;
}

namespace brevanta::web {

// What Save gives the browser to download: the file's name and its text;
// both empty when the outcome tells of a failure.
struct SavedFile {
    Outcome outcome;
    std::string name;
    std::string text;
};

// Brevanta files in the page, and the work a browser keeps from one visit
// to the next. A page knows a file by its name alone: Open reads the bytes
// of a file the person chose, Save hands the browser a file to download
// under the name of the file on show, and the rules of which file that is
// and whether the work on show has changes that are not in it are the
// desktop's (KnownFiles), undo and redo included.
class FilesSession {
public:
    FilesSession(PageSession& page, History& history);
    FilesSession(const FilesSession&) = delete;
    FilesSession& operator=(const FilesSession&) = delete;

    // Whether a chosen file of `size` bytes may be read at all: one far
    // larger than a Brevanta file can be is refused before it is read.
    Outcome MayOpen(std::string_view name, std::uint64_t size);
    // The bytes of the chosen file named `name`: its work takes the place of
    // the matrices and the boxes, with the file on show, as one step Undo
    // takes back ("Opened lesson.brevanta"). Anything but a Brevanta file
    // changes nothing, and the error says what is wrong and where.
    Outcome Open(std::string_view name, std::string_view bytes);
    // The browser could not read the chosen file: `reason` is its own.
    Outcome ReadFailed(std::string_view name, std::string_view reason);

    // The work on show as a Brevanta file, named as the file on show or,
    // for work of no file, as the desktop names new work; from now on the
    // work is that file's ("Saved lesson.brevanta"). A cell that holds no
    // whole number cannot be saved: nothing is, and the error names it.
    SavedFile Save();

    // Asked before the work on show gives way to other work, while it has
    // changes that are not in its file; "" when there is nothing to ask.
    std::string UnsavedQuestion() const;

    // The work on show as the browser keeps it for the next visit.
    std::string Kept() const;
    // The work kept at the last visit, put in place as the work the page
    // starts with (no step to undo), its file on show. Kept work that
    // cannot be read changes nothing and is reported, to be dropped; the
    // start says nothing else.
    Outcome Resume(std::string_view text);
    // The browser refused to keep the work, for its `reason`.
    Outcome NotKept(std::string_view reason);

    // The work may have changed: a user's step has ended, or an undo or a
    // redo is done. Raised after the change, never while a step is open.
    Listeners<> WorkChanged;

private:
    PageSession& page_;
    KnownFiles files_;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta::web
