#pragma once

#include "workbench/transfer/MatrixText.h"

namespace brevanta {

class MatrixGrid;
class Workbench;

// Fills matrix 1 (target is wb.m1) or matrix 2 (wb.m2) with `matrix`, read
// by ReadMatrixText: its dimension boxes take the new size through their
// change handlers, exactly as if the user had chosen it, then the cells take
// the entries. Cells outside the new extent keep their texts.
void PasteMatrix(Workbench& wb, MatrixGrid& target, const MatrixRows& matrix);

} // namespace brevanta
