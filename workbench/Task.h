#pragma once

#include "workbench/TaskCode.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brevanta {

// The task generator's source of numbers: SplitMix64, written out so that a
// seed gives the same numbers with every compiler and standard library.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t state) : state_(state) { }
    std::uint64_t Next();
    // A number from 0 to bound - 1 (bound at least 1), every one equally
    // likely: the high half of a 32-bit draw times bound, drawing again in
    // the rare case that would favour some numbers.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state_;
};

// A task: two factors made from a spec, and their product. Entries
// are row by row.
struct Task {
    TaskSpec spec;
    std::vector<std::int32_t> factor1; // spec.rows1 x spec.inner
    std::vector<std::int32_t> factor2; // spec.inner x spec.cols2
    std::vector<std::int32_t> product; // spec.rows1 x spec.cols2

    std::int32_t Factor1(int row, int col) const { return factor1[Index(row, col, spec.inner)]; }
    std::int32_t Factor2(int row, int col) const { return factor2[Index(row, col, spec.cols2)]; }
    std::int32_t Product(int row, int col) const { return product[Index(row, col, spec.cols2)]; }

private:
    static std::size_t Index(int row, int col, int cols) { return static_cast<std::size_t>(row * cols + col); }
};

// The task a spec stands for: matrix 1's entries row by row, then matrix
// 2's, each drawn evenly from the task spec's range by SplitMix64 started at the
// number the task's code carries.
Task MakeTask(const TaskSpec& spec);

// A fresh spec of these sizes and range, its seed drawn from `entropy`.
TaskSpec NewTaskSpec(int rows1, int inner, int cols2, EntryRange range, std::uint64_t entropy);

} // namespace brevanta
