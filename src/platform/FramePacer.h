#pragma once

#include <algorithm>
#include <chrono>

namespace corvie {

/// Says when each frame is due. Time lost in a stall is not made up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextFrame(Clock::time_point now, int framesPerSecond) {
        due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
        return due_;
    }

private:
    Clock::time_point due_;
};

} // namespace corvie
