#pragma once

#include "workbench/ReadWork.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

class Workbench;

// The work a Brevanta file keeps: both factor matrices with every cell,
// those hidden by a smaller size too, and their sizes, which are what the
// four dimension boxes show. The result and the step log are not kept:
// "Do it!" makes them again from the factors.

// The version written, and the only one read.
inline constexpr int kWorkFileVersion = 1;
// The largest matrix, and so the largest block of cells a grid can hold.
inline constexpr int kWorkFileMaxSize = 9;
// A file over this size is refused before it is read. A real file is under
// 4 KB; a megabyte leaves room for any layout a script may write.
inline constexpr std::size_t kWorkFileMaxBytes = 1024 * 1024;

struct SavedMatrix {
    int rows = 1;
    int cols = 1;
    // cells[row][col], all rows of one length, at most 9 by 9; an empty
    // cell has no value. Cells beyond the block are empty.
    std::vector<std::vector<std::optional<std::int32_t>>> cells;
    friend bool operator==(const SavedMatrix&, const SavedMatrix&) = default;
};

struct SavedWork {
    SavedMatrix matrix1;
    SavedMatrix matrix2;
    friend bool operator==(const SavedWork&, const SavedWork&) = default;
};

// The work on show in `wb`. The block of cells reaches as far as the
// visible extent or the last cell holding text, whichever is further. A
// cell whose text is no integer cannot be kept in the file: throws
// brevanta::Exception naming the cell (and Exception::Cell() is set).
SavedWork TakeWork(const Workbench& wb);

// The file's text: JSON, one row of cells a line.
std::string WriteWorkFile(const SavedWork& work);

// Reads the text of a file. Anything but a Brevanta file of this version,
// within its limits, throws brevanta::Exception whose message says what is
// wrong and on which line ("line 4: row 3 of matrix 1 has 2 entries, 3
// expected"). A text over kWorkFileMaxBytes is refused unread.
SavedWork ReadWorkFile(std::string_view text);
// The same, counting its work: the bytes the parser reads, and those the
// reader goes over again or copies to place its messages.
SavedWork ReadWorkFile(std::string_view text, ReadWork& work);

// The work as a browser keeps it from one visit of the page to the next:
// what a file keeps, and what a file cannot: each cell's text as it was
// typed ("-", "$FF" and "+3" stay as they are), the name of the file whose
// work is on show, and whether the work has changed since that file was
// opened or saved. Kept in the file's layout, read by the same reader, with
// two more members, "file" and "changed", and entries that may be texts;
// what a file holds is kept work too.
struct KeptMatrix {
    int rows = 1;
    int cols = 1;
    // cells[row][col], all rows of one length, at most 9 by 9; "" for an
    // empty cell. Cells beyond the block are empty.
    std::vector<std::vector<std::string>> cells;
    friend bool operator==(const KeptMatrix&, const KeptMatrix&) = default;
};

struct KeptWork {
    KeptMatrix matrix1;
    KeptMatrix matrix2;
    // The name of the file whose work is on show, without its folders; ""
    // for work of no file.
    std::string file;
    // Whether the work differs from what that file holds.
    bool changed = false;
    friend bool operator==(const KeptWork&, const KeptWork&) = default;
};

// The work on show in `wb`, every cell's text as it stands, of no file.
KeptWork TakeKeptWork(const Workbench& wb);
// Its text: a cell that reads as the number it shows is written as that
// number, any other cell as its text.
std::string WriteKeptWork(const KeptWork& work);
// Reads the text of kept work, as strictly as a file, and within the same
// limits; throws brevanta::Exception saying what is wrong and where.
KeptWork ReadKeptWork(std::string_view text);
KeptWork ReadKeptWork(std::string_view text, ReadWork& work);
// Puts the kept matrices in place as Open puts a file's, through the boxes'
// handlers and each grid's cells in one batch, but as no step of the
// user's: the work the page starts with, with nothing before it to undo to.
// The file of the work is the caller's to put on show.
void ShowKeptWork(Workbench& wb, const KeptWork& work);

// Everything of the work the user can change, as it stands: every cell's
// text of both factor matrices, shown or hidden, and the four boxes' texts.
// Equal snapshots mean there is nothing new to save.
struct WorkSnapshot {
    std::vector<std::string> cells;
    std::vector<std::string> boxes;
    friend bool operator==(const WorkSnapshot&, const WorkSnapshot&) = default;
};
WorkSnapshot SnapshotOf(const Workbench& wb);

// Puts `work` in place of both factor matrices as one step of the user's
// (UserStepName::OpenFile), undone as one, and as a user's change would:
// the dimension boxes take the sizes through their change handlers, so the
// labels, the verdict and the brackets follow, then every cell of both
// grids takes the file's text, the hidden ones included, each grid's in one
// batch. The result and the step log stay until "Do it!".
void OpenWork(Workbench& wb, const SavedWork& work);

} // namespace brevanta
