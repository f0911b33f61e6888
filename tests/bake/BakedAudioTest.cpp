/*
 * Decodes the game's own baked Ogg files and measures their loudness, peaks, loop joins, lengths
 * and total size. decode() turns a file into samples and excerpt() cuts pieces from them, while
 * the tests walk whole folders or pick recordings by name through the harness. In the loops over
 * files a trace names the one that failed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bake/Recording.h"
#include "drive/Harness.h"
#include "runtime/OggFile.h"

namespace bake {
namespace {

constexpr double frame = 1.0 / 30;

// Scales 16-bit samples to the range from -1 to just under 1, so that the peak limits in the tests
// read as fractions of full scale.
Recording decode(const Path& ogg) {
    corvie::OggFile file(ogg);
    EXPECT_EQ(file.sampleRate(), sampleRate);
    std::vector<std::int16_t> samples(file.sampleCount());
    file.read(samples);
    Recording recording{file.channels(), {samples.begin(), samples.end()}};
    recording.amplify(1.0 / 32768);
    return recording;
}

/// A time below 0 counts from the end.
Recording excerpt(const Recording& whole, double from, double seconds) {
    const auto offset = static_cast<std::ptrdiff_t>(whole.samplesIn(std::abs(from)));
    const auto start = from < 0 ? whole.samples.end() - offset : whole.samples.begin() + offset;
    return {whole.channels, {start, start + static_cast<std::ptrdiff_t>(whole.samplesIn(seconds))}};
}

void expectSeamless(const Recording& track) {
    const Recording end = excerpt(track, -0.05, 0.05);
    const Recording start = excerpt(track, 0, 0.05);
    // Whatever sounds at the end must ring on into the start, with no step that the music does not make anyway.
    EXPECT_GT(start.punch(), end.punch() - 6);
    // A track that faded to silence would pass the join checks with ease, so its last half second
    // must still sound.
    EXPECT_GT(excerpt(track, -0.5, 0.5).punch(), -55);
    float steepest = 0;
    // The samples of the two channels alternate, so a step within one channel spans two samples.
    for (std::size_t i = 2; i < end.samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(end.samples[i] - end.samples[i - 2]));
    }
    for (std::size_t channel = 0; channel < 2; ++channel) {
        const float last = end.samples[end.samples.size() - 2 + channel];
        // The jump across the join may be no bigger than the steepest step of the last 50 ms, plus
        // a little slack.
        EXPECT_LT(std::abs(start.samples[channel] - last), steepest + 0.01);
    }
}

class BakedAudio : public testing::Test {
protected:
    std::vector<Path> filesIn(const std::string& folder) const {
        return {std::filesystem::directory_iterator(game.assets.path(folder)), {}};
    }
    double seconds(const std::string& name) { return game.assets.recording(name).seconds; }

    corvie::Harness game;
};

TEST_F(BakedAudio, TracksAreEquallyLoudUnclippedAndSeamless) {
    for (const Path& file : filesIn("music")) {
        SCOPED_TRACE(file);
        const Recording track = decode(file);
        EXPECT_NEAR(track.loudness(), -20, 1.5);
        EXPECT_LT(track.peak(), 0.95);
        if (file.stem() != "musOnceUponATime" && file.stem() != "musMinorPanic") expectSeamless(track);
    }
}

TEST_F(BakedAudio, SoundsStartAtOnceEndSoftlyAndDoNotClip) {
    for (const Path& file : filesIn("sounds")) {
        SCOPED_TRACE(file);
        const Recording sound = decode(file);
        EXPECT_EQ(sound.channels, 1);
        EXPECT_LT(sound.peak(), 0.95);
        // Within 10 ms a sound must pass a 300th of its peak, about 50 dB below it, which rules
        // out a silent lead-in.
        EXPECT_GT(excerpt(sound, 0, 0.01).peak(), sound.peak() / 300);
        EXPECT_LT(std::abs(sound.samples.back()), 0.01);
        // A blip is over before the next letter restarts it.
        if (file.stem().string().find("Voice") != std::string::npos) {
            // Between about 25.3 and 33.3 ms, so no longer than one frame at 30 a second.
            EXPECT_NEAR(seconds(file.stem()), frame - 0.004, 0.004);
        }
    }
}

TEST_F(BakedAudio, WhatTheGameTimesIsLongEnough) {
    // Effects that must happen once are guarded by these still playing.
    for (const char* guard : {"sndHeal", "sndConfusionSpell", "sndSlash", "sndKnocking"}) {
        EXPECT_GE(seconds(guard), 6 * frame) << guard;
    }
    EXPECT_NEAR(seconds("musOnceUponATime"), 102, 2); // the thirteen panels
    EXPECT_GT(seconds("musEhHehHah"), 1200 * frame);  // the trap machine's run

    const Recording maze = decode(game.assets.recording("musMinorPanic").path);
    // Compares 25-35 s with 0-10, 50-60 with 25-35 and 75-85 with 50-60: the maze must grow louder
    // from stage to stage.
    for (const double time : {0, 25, 50}) {
        EXPECT_GT(excerpt(maze, time + 25, 10).loudness(), excerpt(maze, time, 10).loudness() + 1) << time;
    }
    const Recording gag = decode(game.assets.recording("musNoMoreAshenturn").path);
    EXPECT_GT(excerpt(gag, 10.8, 0.15).loudness(), excerpt(gag, 10.65, 0.15).loudness() + 10);
}

TEST_F(BakedAudio, AllOfItFitsInThirtyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const char* folder : {"music", "sounds"}) {
        for (const Path& file : filesIn(folder)) bytes += std::filesystem::file_size(file);
    }
    EXPECT_LT(bytes, 30'000'000U);
}

} // namespace
} // namespace bake
