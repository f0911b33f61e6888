#pragma once

#include <cstddef>
#include <vector>

#include "bake/Job.h"

namespace bake {

constexpr int sampleRate = 44100;

/// Audio on its way to an Ogg file: interleaved samples, full scale at 1.
struct Recording {
    int channels = 1;
    std::vector<float> samples;

    /// Reads a headerless file of floats.
    static Recording read(const Path& file, int channels);
    void write(const Path& file) const;

    /// How many samples, of all channels together, last this long.
    std::size_t samplesIn(double seconds) const;
    float peak() const;
    /// The level of the loudest 30 ms, in dB: how strong a short sound seems.
    double punch() const;
    /// The level of the whole as the ear weighs it, in LUFS (ITU-R BS.1770, without its gates).
    double loudness() const;

    void amplify(double factor);
    /// Amplifies by this many dB, or by as many as leave the encoder its headroom.
    void amplifyWithinHeadroom(double decibels);
    void mixIn(const Recording& other, double atSeconds);
    /// Cuts off what is too quiet to hear at either end, and fades the cuts so that they do not click.
    void trim();

    /// The same recording always gives the same bytes.
    void encode(const Path& ogg, int quality) const;
};

double fromDecibels(double decibels);

} // namespace bake
