#pragma once

#include "workbench/Documents.h"

#include <array>
#include <string>

namespace brevanta {

class Workbench;

// Everything of the workbench that the user's steps change and an undo
// puts back: every cell of both factor matrices that a matrix of up to 9 by
// 9 can use, shown or hidden; the four boxes' texts; and, for a box whose
// text did not convert, what the last text that did left behind: its label
// and its grid's extent; and which document's work it is, so that undoing
// an Open takes the file back too. The result, the log and the current
// cells are not part of it: they follow "Do it!" and the user's moves, not
// the steps.
struct Snapshot {
    static constexpr int kSide = 9;
    using Cells = std::array<std::string, kSide * kSide>; // row by row

    Cells m1;
    Cells m2;
    // rows1, cols1, rows2, cols2 and the labels beside them: r1, c1, r2, c2.
    std::array<std::string, 4> boxes;
    std::array<std::string, 4> labels;
    // m1's rows and columns, then m2's.
    std::array<int, 4> extents{};
    Documents::Number document = Documents::kStartWork;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot TakeSnapshot(const Workbench& wb);

// Puts the workbench back as the snapshot found it, as the user would: each
// box that differs takes its text through its handler (one that did not
// convert takes, first, the text that its label keeps), the verdict raised
// once, if it flipped; then the cells that differ are written, one repaint
// per matrix; then its document is on show again.
void RestoreSnapshot(Workbench& wb, const Snapshot& snapshot);

// The one cell in which `after` differs from `before`, when they differ in
// that cell alone: its matrix (1 or 2) and place; {0, -1, -1} otherwise.
struct ChangedCell {
    int matrix = 0;
    int col = -1;
    int row = -1;
    friend bool operator==(const ChangedCell&, const ChangedCell&) = default;
};
ChangedCell OnlyChangedCell(const Snapshot& before, const Snapshot& after);

} // namespace brevanta
