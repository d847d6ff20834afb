#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "workbench/Words.h"

namespace brevanta {

// What the user reads and a screen reader hears about Brevanta files.

// "Opened lesson.brevanta".
std::string OpenedWords(std::string_view fileName);
// "Saved lesson.brevanta".
std::string SavedWords(std::string_view fileName);

// The error box, when a file cannot be opened: "Cannot open
// /home/ann/lesson.brevanta: line 4: row 3 of matrix 1 has 2 entries, 3
// expected".
std::string OpenFailure(std::string_view path, std::string_view reason);
// The same when it could not be saved, with the system's reason.
std::string SaveFailure(std::string_view path, std::string_view reason);

// Why a file is not read at all; the constant is looked up with Tr.
inline constexpr std::string_view kNotAFile = N_("it is a folder or a device, not a file");
std::string TooLargeReason(std::uint64_t size, std::size_t limit);

// Asked before a file of that name is replaced.
std::string ReplaceWorkFileQuestion(std::string_view fileName);
// Asked when the window closes with changes made since the work was last
// opened or saved.
std::string UnsavedChangesQuestion(std::string_view fileName);

// Asked before Save replaces a file that another program has changed since
// it was last opened or saved.
std::string ChangedElsewhereQuestion(std::string_view fileName);

// The error box, when a file of the recent files could not be opened
// because it is gone, and has left the list: `failure` is the message of
// OpenFailure.
std::string GoneFromRecentFiles(std::string_view failure);

// The error box, when the work a browser kept from the last visit cannot be
// read: it is dropped, and the page starts as it always did. `reason` is
// the reader's, "line 4: ...".
std::string KeptWorkDropped(std::string_view reason);
// The error box, when the browser refuses to keep the work for the next
// visit, with the browser's reason.
std::string WorkNotKept(std::string_view reason);

// An entry of the recent files in the menu: "2 lesson.brevanta
// (/home/ann/Documents)".
std::string RecentFileCaption(int number, std::string_view fileName, std::string_view folder);

// The file dialog's filter for Brevanta files; looked up with Tr.
inline constexpr std::string_view kWorkFileFilter = N_("Brevanta files (*.brevanta)");
inline constexpr std::string_view kAllFilesFilter = N_("All files (*)");

// A Brevanta file's suffix, without its dot; no word.
inline constexpr std::string_view kWorkFileSuffix = "brevanta";
// The name offered for work that has no file yet: "Matrices.brevanta".
std::string UntitledWorkFileName();

// The menu's entries of the files; looked up with Tr.
inline constexpr std::string_view kOpenEntry = N_("Open…");
inline constexpr std::string_view kSaveEntry = N_("Save…");
inline constexpr std::string_view kSaveAsEntry = N_("Save as…");
// The titles of the file dialogs and of the questions about files.
inline constexpr std::string_view kOpenTitle = N_("Open");
inline constexpr std::string_view kSaveTitle = N_("Save");
inline constexpr std::string_view kSaveAsTitle = N_("Save as");
inline constexpr std::string_view kSaveChangesTitle = N_("Save changes");
// The buttons of the question about a file changed by another program,
// "&" before each one's access key.
inline constexpr std::string_view kReplaceButton = N_("&Replace");
inline constexpr std::string_view kSaveAsButton = N_("Save &as…");
// The buttons of the question about unsaved changes, where a front end
// draws them itself (the desktop's are the toolkit's own, in the same words).
inline constexpr std::string_view kSaveButton = N_("Save");
inline constexpr std::string_view kDiscardButton = N_("Discard");
inline constexpr std::string_view kCancelButton = N_("Cancel");

} // namespace brevanta
