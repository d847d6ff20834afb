#pragma once

#include "HandProduct.h"
#include "workbench/Workbench.h"

namespace brevanta::bench {

// The workbench as the user leaves it before pressing "Do it!" on the
// largest product: every box at 9 (set as the window sets it, so the change
// handlers run) and every entry typed.
void PrepareLargestProduct(Workbench& wb);

// Whether the workbench's log and result are exactly the hand loop's; the
// first difference is told on stderr, after `who`.
bool SameAsHandProduct(const Workbench& wb, const HandProduct& hand, const char* who);

} // namespace brevanta::bench
