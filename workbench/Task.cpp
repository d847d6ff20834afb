// Practice tasks made from their spec: the same spec gives the same numbers
// on every machine, for the practice window and for worksheets alike.
#include "workbench/Task.h"

namespace brevanta {

std::uint64_t SplitMix64::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint32_t SplitMix64::Below(std::uint32_t bound)
{
    // Multiply a 32-bit draw by the bound and keep the high half. The low
    // half tells whether this draw falls in the few that would make some
    // results more likely than others; those are drawn again.
    std::uint64_t m = (Next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = (Next() >> 32) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

Task MakeTask(const TaskSpec& spec)
{
    Task task;
    task.spec = spec;
    // The generator starts from everything the code carries, so tasks of
    // other sizes or ranges with the same seed have numbers of their own.
    SplitMix64 numbers(std::uint64_t{spec.seed} << 16 | static_cast<std::uint64_t>(spec.range) << 12
                       | static_cast<std::uint64_t>(spec.rows1) << 8 | static_cast<std::uint64_t>(spec.inner) << 4
                       | static_cast<std::uint64_t>(spec.cols2));
    const std::int32_t lowest = LowestEntry(spec.range);
    const auto span = static_cast<std::uint32_t>(HighestEntry(spec.range) - lowest + 1);
    const auto draw = [&] { return lowest + static_cast<std::int32_t>(numbers.Below(span)); };
    task.factor1.resize(static_cast<std::size_t>(spec.rows1 * spec.inner));
    for (auto& entry : task.factor1) entry = draw();
    task.factor2.resize(static_cast<std::size_t>(spec.inner * spec.cols2));
    for (auto& entry : task.factor2) entry = draw();
    // At most 9 terms of 99 x 99 each: far inside 32 bits.
    task.product.resize(static_cast<std::size_t>(spec.rows1 * spec.cols2));
    for (int r = 0; r < spec.rows1; ++r)
        for (int c = 0; c < spec.cols2; ++c) {
            std::int32_t total = 0;
            for (int k = 0; k < spec.inner; ++k) total += task.Factor1(r, k) * task.Factor2(k, c);
            task.product[static_cast<std::size_t>(r * spec.cols2 + c)] = total;
        }
    return task;
}

TaskSpec NewTaskSpec(int rows1, int inner, int cols2, EntryRange range, std::uint64_t entropy)
{
    SplitMix64 numbers(entropy);
    return {rows1, inner, cols2, range, numbers.Below(kSeedCount)};
}

} // namespace brevanta
