#pragma once

#include <string>

#include "bake/Job.h"

namespace bake {

/// How long a standard MIDI file of abc2midi's plays. Blames `place` if its voices do not end together.
double midiSeconds(const Place& place, const std::string& midi);

/// The same file with this many beats of nothing after its end, in which the last notes can ring out.
std::string withSilenceAfter(const std::string& midi, int beats);

} // namespace bake
