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
#include "LargestProduct.h"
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
    PrepareLargestProduct(wb);
    // What is timed must be the whole product, every line and every result
    // cell as the hand-written loop makes them. The first press also grows
    // the log's storage, as on the window.
    wb.butGoClick();
    HandProduct hand;
    hand.Run();
    if (!SameAsHandProduct(wb, hand, "builds bench")) return 1;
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
