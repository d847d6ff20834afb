#pragma once

#include "workbench/Words.h"

#include <string>
#include <string_view>

namespace brevanta {

// What the program says about pages and the files it writes, for every
// feature that puts something on paper or into a file.

// "Cannot write the PDF to /home/kim/keep.pdf: No space left on device": a
// PDF file that could not be written whole, with the system's reason. Any
// file that was there before is left as it was.
std::string PdfWriteFailure(std::string_view path, std::string_view reason);

// Why a file is not written: its name names something other than a regular
// file, a folder, a named pipe or a device, which a new file must never
// take the place of. Looked up with Tr.
inline constexpr std::string_view kNotARegularFile = N_("it is not a regular file");
// Why a file is not written: its name holds a NUL, where the system would
// take the name to end and write another file, the one its first part
// names.
std::string NulInNameReason();

// "keep.pdf already exists.\nDo you want to replace it?": asked before a
// file takes the place of one the file dialog did not ask about, because a
// suffix was added to the name it gave back. Worded as the file dialog asks.
std::string ReplaceFileQuestion(std::string_view fileName);

inline constexpr std::string_view kCannotPaint = N_("The page cannot be printed on");
inline constexpr std::string_view kNoNewPage = N_("The printer could not start a new page");
// When the printer or the PDF could not close the last page: the job
// ended in an error.
inline constexpr std::string_view kPagesNotFinished = N_("The pages could not be finished");

// "1 page", "3 pages".
std::string PagesWords(int pages);

} // namespace brevanta
