#pragma once

#include <cstddef>
#include <utility>

/// Counts what is sent to the graphics device.
struct DrawStatistics {
    int drawCalls = 0;
    std::size_t triangles = 0;

    static DrawStatistics current;

    /// What was drawn since the last call.
    static DrawStatistics Take() { return std::exchange(current, {}); }
};

inline DrawStatistics DrawStatistics::current;
