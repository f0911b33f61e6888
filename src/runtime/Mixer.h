#pragma once

#include <cstdint>

namespace corvie {

struct Recording;

/// The sound device. It only obeys: Audio keeps track of what plays, so the game is the same without one.
class Mixer {
public:
    /// One playing of a recording. Orders for a voice that has ended are ignored.
    using Voice = std::uint64_t;

    virtual ~Mixer() = default;

    virtual void start(Voice voice, const Recording& recording, bool looped, double gain, double pitch) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    virtual void adjust(Voice voice, double gain, double pitch) = 0;
    virtual void seek(Voice voice, double seconds) = 0;
    /// Called every frame, to keep streamed music fed.
    virtual void update() = 0;
};

} // namespace corvie
