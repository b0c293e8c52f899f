#pragma once

#include <atomic>
#include <cstdint>

/// Shows another thread whether the main loop is getting on. The time between frames, pauses included, is rest.
class Heartbeat {
public:
    /// Lives for the length of one frame.
    class Beat {
    public:
        explicit Beat(Heartbeat& heart) : heart(heart) { heart.frame = ++heart.frames; }
        Beat(const Beat&) = delete;
        ~Beat() { heart.frame = Resting; }

    private:
        Heartbeat& heart;
    };

    static constexpr std::uint64_t Resting = 0;

    /// The number of the frame that is running, or Resting.
    std::uint64_t GetFrame() const { return frame; }

private:
    std::atomic<std::uint64_t> frame = Resting;
    std::uint64_t frames = 0;
};
