#pragma once

#include <cstdint>

namespace brevanta {

// The work a reader of outside input took: the bytes it looked at, moved or
// wrote in its passes over the text. Through it tests hold a reader to work
// in proportion to its input without timing anything, which a machine
// shared with other work would make unreliable.
struct ReadWork {
    std::uint64_t bytes = 0;
};

} // namespace brevanta
