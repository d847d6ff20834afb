#pragma once

#include "workbench/worksheet/Worksheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// What a printed worksheet holds and the sizes it is printed in, for every
// front end that prints one: the desktop paints it on its pages, the page
// has the browser lay it out. The front end decides only where on the
// paper each piece goes.

// The sizes of the printed sheet, in points.
struct SheetPrintSizes {
    double title = 15; // bold, over as many lines as it takes
    double smallestTitle = 8; // where a long title on small paper would take more than a third of the page
    double nameLine = 10;
    double taskNumber = 11; // bold, as the tasks' entries
    double taskEntries = 11; // as large as on a printed textbook page
    double keyHeading = 14; // bold
    double keyNumber = 10; // bold, as the key's entries
    double keyEntries = 10;
    double smallestEntries = 4; // for a task too wide for the paper
    double taskCode = 8;
    double footer = 8;
    // The rows of a task's matrices this many line spacings apart: room to
    // write the product by hand, and the factors' rows level with the rows
    // of the grid to fill in.
    double writingRows = 1.9;
};
inline constexpr SheetPrintSizes kSheetPrintSizes;

// A matrix as printed, its entries row by row; an empty entry is a blank
// cell to be filled in by hand.
struct PrintedMatrix {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> entries;
    // Each column at least as wide as this text: room to write the longest
    // entry the task can have by hand ("" where the entries need no more
    // room than their own).
    std::string room;

    const std::string& Entry(int row, int col) const { return entries[static_cast<std::size_t>(row * cols + col)]; }
};

// A task, or its product in the answer key: "7.", "Task code: 22D6VY8Q"
// and the matrices, factor × factor = blank grid (one matrix, the product,
// in the key).
struct PrintedTask {
    std::string number;
    std::string code;
    std::vector<PrintedMatrix> matrices;
};

struct PrintedSheet {
    // The title as typed, or the default one.
    std::string title;
    // At the top of every task page.
    std::string nameLine;
    std::vector<PrintedTask> tasks;
    // The answer key starts on a page of its own under its heading; none
    // when the sheet has no key.
    std::string keyHeading;
    std::vector<PrintedTask> key;
    // At the foot of every page: "Sheet code: 7KX2M9PQ4R".
    std::string codeLine;
    // The signs between the matrices of a task, the same in every language.
    std::string times = "\u00D7";
    std::string equals = "=";
};

// The printed sheet of `sheet` under the title the teacher typed. Throws
// EWorksheet for a title no sheet can have (SheetTitle).
PrintedSheet MakePrintedSheet(const Worksheet& sheet, std::string_view typedTitle);

// Room in each blank cell of a task's product for the longest entry the
// task's sizes and range can give, and a digit more, as handwriting is
// larger than print: "-00000" for -99 to 99 with 3 columns of matrix 1. The
// same for every task of a shape, so the grid gives nothing away.
std::string ProductRoom(const TaskSpec& spec);

} // namespace brevanta
