// The core's largest "Do it!" (9 x 9 by 9 x 9, 1,701 log lines) timed by
// itself, so that one source measures it in every build: natively and in
// WebAssembly under Node. scripts/bench runs both in turns and reports their
// ratio. No Google Benchmark here: it has no WebAssembly build on Debian.
//
//   brevanta_builds_bench [SAMPLES [PRESSES]]
//
// prints the median time of one press over SAMPLES samples of PRESSES
// presses each, after the result and the log have been checked:
//   doit_us 61.2
#include "HandProduct.h"
#include "workbench/Workbench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using brevanta::Workbench;
using namespace brevanta::bench;

namespace {

// The workbench as the user leaves it before pressing "Do it!": every box at
// 9, the change handlers run, and every entry typed.
void Prepare(Workbench& wb)
{
    wb.FormCreate();
    for (brevanta::DimensionBox* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) box->SetText("9");
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            wb.m1.SetCell(col, row, SampleText(1, col, row));
            wb.m2.SetCell(col, row, SampleText(2, col, row));
        }
}

// What is timed must be the whole product: every line and every result
// cell as the hand-written loop makes them.
bool DoesTheWholeProduct(Workbench& wb)
{
    wb.butGoClick();
    HandProduct hand;
    hand.Run();
    if (wb.Memo1.Items() != hand.Lines() || wb.Memo1.Count() != kLogLines) {
        std::fprintf(stderr, "builds bench: the log has %d lines, not the %d expected\n", wb.Memo1.Count(), kLogLines);
        return false;
    }
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col)
            if (wb.m3.Cell(col, row) != hand.Result(col, row)) {
                std::fprintf(stderr, "builds bench: result cell (%d, %d) differs\n", col, row);
                return false;
            }
    return true;
}

int Count(const char* text, int fallback)
{
    if (!text) return fallback;
    const int value = std::atoi(text);
    return value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    const int samples = Count(argc > 1 ? argv[1] : nullptr, 21);
    const int presses = Count(argc > 2 ? argv[2] : nullptr, 50);
    Workbench wb;
    Prepare(wb);
    // The first press grows the log's storage, as on the window.
    if (!DoesTheWholeProduct(wb)) return 1;
    for (int i = 0; i < presses; ++i) wb.butGoClick();

    using Clock = std::chrono::steady_clock;
    std::vector<double> perPress;
    for (int s = 0; s < samples; ++s) {
        const auto start = Clock::now();
        for (int i = 0; i < presses; ++i) wb.butGoClick();
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        perPress.push_back(spent.count() / presses);
    }
    if (wb.Memo1.Count() != kLogLines) return 1;
    std::nth_element(perPress.begin(), perPress.begin() + samples / 2, perPress.end());
    std::printf("doit_us %.2f\n", perPress[static_cast<std::size_t>(samples / 2)]);
    return 0;
}
