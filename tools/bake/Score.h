#pragma once

#include <string>

#include "bake/Recording.h"

namespace bake {

struct Performance {
    /// In stereo. It rings on for some seconds after the last bar line.
    Recording recording;
    double secondsToLastBarLine = 0;
};

/// Plays a tune written in ABC, in a room of a size from 0 (no reverb) to 1.
/// Blames `place` if a bar has the wrong length or the voices do not end together.
Performance perform(const Place& place, const std::string& abc, double room);

} // namespace bake
