#pragma once

// Program and floor timed in turns inside every iteration of one benchmark.
//
// The machines this runs on are shared and virtual: their speed drifts by
// half or more for seconds at a time. Two benchmarks run one after the
// other, or even interleaved repetition by repetition, can each land in a
// different phase, and their ratio then says more about the host than about
// the program. Timed side by side, program and floor share every phase.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace brevanta::bench {

enum class Clock {
    Cpu, // this thread's CPU time: what the code itself costs
    Real, // wall-clock time: what a user waits for
};

inline double Now(Clock clock)
{
    if (clock == Clock::Real)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Step>
double Seconds(Clock clock, Step& step)
{
    const double start = Now(clock);
    step();
    return Now(clock) - start;
}

// Runs `program` and `floor` once each per iteration, taking turns at going
// first, and reports per repetition the mean time of each in microseconds
// ("program_us", "floor_us") and the ratio of their totals ("ratio").
template <typename Program, typename Floor>
void RunPaired(benchmark::State& state, Clock clock, Program program, Floor floor)
{
    double programSeconds = 0;
    double floorSeconds = 0;
    bool programFirst = true;
    for (auto _ : state) {
        if (programFirst) {
            programSeconds += Seconds(clock, program);
            floorSeconds += Seconds(clock, floor);
        } else {
            floorSeconds += Seconds(clock, floor);
            programSeconds += Seconds(clock, program);
        }
        programFirst = !programFirst;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["program_us"] = programSeconds / iterations * 1e6;
    state.counters["floor_us"] = floorSeconds / iterations * 1e6;
    state.counters["ratio"] = programSeconds / floorSeconds;
}

} // namespace brevanta::bench
