/*
 * Measures, shapes and encodes sound held as floats, with the channels interleaved. Loudness and
 * peak are measured on the samples as they stand, so the order of trimming, amplifying and
 * encoding matters. Cuts and offsets are kept to whole frames, one sample per channel, because a
 * shift by a single sample would swap the channels.
 */
#include "bake/Recording.h"

#include <algorithm>
#include <cmath>

#include "bake/Process.h"

namespace bake {
namespace {

/// Vorbis overshoots the samples that it was given.
constexpr double highestPeakDb = -2;
// Both limits are relative to the recording's own peak. The lower one at the end lets a sound die
// away further before it is cut.
constexpr double inaudibleAtStartDb = -46;
constexpr double inaudibleAtEndDb = -56;

// A second-order filter that carries its past in `z1` and `z2`, so every separate signal needs a
// fresh copy.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The two stages of BS.1770's weighting, at 44.1 kHz.
constexpr Biquad headShelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
constexpr Biquad rumbleFilter{1, -2, 1, -1.98916967, 0.98919904};

} // namespace

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// The file is bare floats in the machine's own byte order, with no header, so the caller must know
// the channel count. Bytes left over after the last whole float are dropped.
Recording Recording::read(const Path& file, int channels) {
    const std::string bytes = readFile(file);
    Recording recording{channels, std::vector<float>(bytes.size() / sizeof(float))};
    bytes.copy(reinterpret_cast<char*>(recording.samples.data()), recording.samples.size() * sizeof(float));
    return recording;
}

void Recording::write(const Path& file) const {
    writeFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

std::size_t Recording::samplesIn(double seconds) const {
    // Rounds to whole frames before multiplying by the channels, so the result never splits a
    // frame.
    return static_cast<std::size_t>(std::lround(seconds * sampleRate) * channels);
}

float Recording::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

// The level in decibels of the loudest 30 milliseconds. A running sum adds the newest sample and
// drops the one that leaves the window. A shorter recording is still divided by the full window,
// as if silence followed it.
double Recording::punch() const {
    const std::size_t window = samplesIn(0.03);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

double Recording::loudness() const {
    double energy = 0;
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = headShelf;
        Biquad rumble = rumbleFilter;
        for (std::size_t i = channel; i < samples.size(); i += channels) {
            const double weighted = rumble(shelf(samples[i]));
            energy += weighted * weighted;
        }
    }
    // Dividing by frames, not samples, adds up the channels' mean squares, so the same sound in
    // two channels measures about 3 dB above one. Silent stretches count and lower the result.
    return -0.691 + 10 * std::log10(energy * channels / static_cast<double>(samples.size()));
}

void Recording::amplify(double factor) {
    for (float& sample : samples) sample *= static_cast<float>(factor);
}

void Recording::amplifyWithinHeadroom(double decibels) {
    // One factor for the whole recording, so its shape is kept. At a peak of 0.5 the ceiling of -2
    // dB, about 0.794, allows a factor of 1.59, and a request for 6 dB, about 2, is held to that.
    amplify(std::min(fromDecibels(decibels), fromDecibels(highestPeakDb) / peak()));
}

void Recording::mixIn(const Recording& other, double atSeconds) {
    const std::size_t start = samplesIn(atSeconds);
    // Grows if the other recording ends later; any gap before its start is filled with silence.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Recording::trim() {
    const auto louderThan = [&](double decibels) {
        return [floor = peak() * fromDecibels(decibels)](float sample) { return std::abs(sample) > floor; };
    };
    const auto last = std::find_if(samples.rbegin(), samples.rend(), louderThan(inaudibleAtEndDb));
    // Dividing and multiplying by `channels` rounds down to whole frames: 5 quiet samples in
    // stereo remove 4. In total silence nothing is above the floor, so everything goes.
    samples.erase(samples.end() - (last - samples.rbegin()) / channels * channels, samples.end());
    const auto first = std::ranges::find_if(samples, louderThan(inaudibleAtStartDb));
    samples.erase(samples.begin(), samples.begin() + (first - samples.begin()) / channels * channels);

    // Short ramps at both ends start from zero, so the cuts do not click.
    const std::size_t fade = std::min(samplesIn(0.001), samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= share;
        samples[samples.size() - 1 - i] *= share;
    }
}

void Recording::encode(const Path& ogg, int quality) const {
    const ScratchFolder scratch;
    const Path raw = scratch / "final.raw";
    const Path encoded = scratch / "final.ogg";
    std::string littleEndian;
    for (const float sample : samples) {
        const long value = std::lround(sample * 32767);
        // Puts the low byte first on any machine: 0.5 becomes 16384, written as 00 40. Samples
        // must lie within -1 to 1, as just 16 bits are kept.
        littleEndian += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    writeFile(raw, littleEndian);
    // A fixed serial number replaces oggenc's random one, so that equal sound gives equal bytes
    // and `writeFile` can leave the old result alone.
    runProgram(ogg, {"oggenc", "--quiet", "--raw", "--raw-rate", std::to_string(sampleRate), "--raw-chan",
                     std::to_string(channels), "--serial", "1", "-q", std::to_string(quality), "-o", encoded, raw});
    writeFile(ogg, readFile(encoded));
}

} // namespace bake
