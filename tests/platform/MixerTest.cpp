/*
 * Plays the game's sounds and tracks through Audio and the real mixer into memory, then measures
 * the left channel. Pitch is judged by the loudest partial, volume by the root mean square, and
 * position in a track by likeness to samples decoded straight from its file. Each listen carries
 * the game's audio on by as many frames as it renders, so tests count time in thirtieths of a
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

#include "drive/Harness.h"
#include "platform/OpenAlMixer.h"
#include "runtime/OggFile.h"

namespace corvie {
namespace {

using Wave = std::vector<double>;

// For one channel; a stereo buffer needs twice as many, since left and right alternate.
constexpr std::size_t samplesPerFrame = OpenAlMixer::loopbackRate / 30;

double dot(std::span<const double> a, std::span<const double> b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// The root mean square, in units of 16-bit samples. An empty wave would divide by 0.
double strength(const Wave& wave) {
    return std::sqrt(dot(wave, wave) / static_cast<double>(wave.size()));
}

/// Output is dithered, so silence is not quite 0.
bool silent(const Wave& wave) {
    return strength(wave) < 1;
}

/// Of the loudest partial, between 500 and 3000 Hz.
int frequency(const Wave& wave) {
    // Pairs compare by their first member, so the maximum is the loudest and carries its hertz
    // along.
    std::pair<double, int> loudest;
    for (int hertz = 500; hertz < 3000; hertz += 10) {
        double sine = 0;
        double cosine = 0;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            // The wave is matched against both a sine and a cosine, and their hypotenuse is the
            // same wherever in its cycle the partial begins.
            const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / OpenAlMixer::loopbackRate;
            sine += wave[i] * std::sin(phase);
            cosine += wave[i] * std::cos(phase);
        }
        loudest = std::max(loudest, {std::hypot(sine, cosine), hertz});
    }
    return loudest.second;
}

/// 1 if `heard` is `written` at any volume, allowing for the device's short delay.
double likeness(std::span<const double> heard, std::span<const double> written) {
    // In samples. The written wave is cut by this much so that it fits inside the heard one at
    // each delay tried; `heard` must be longer than this, and `written` no shorter than the rest.
    constexpr std::size_t longestDelay = 100;
    written = written.first(heard.size() - longestDelay);
    double best = 0;
    for (std::size_t delay = 0; delay < longestDelay; ++delay) {
        best = std::max(best, dot(heard.subspan(delay, written.size()), written));
    }
    // Dividing by both strengths takes the volume out. All of `heard` counts here, with the 100
    // samples that are not matched, so even a perfect copy comes out a little under 1.
    return best / std::sqrt(dot(heard, heard) * dot(written, written));
}

Wave leftOf(const std::vector<std::int16_t>& stereo) {
    Wave left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

/// The game's Audio over the real mixer, which plays into memory.
class Loopback : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer); }

    // Each frame is rendered before audio advances, so a change made just before a call is heard
    // from its first frame on.
    Wave listen(int frames) {
        std::vector<std::int16_t> stereo(frames * samplesPerFrame * 2);
        for (int frame = 0; frame < frames; ++frame) {
            mixer->render(std::span(stereo).subspan(frame * samplesPerFrame * 2, samplesPerFrame * 2));
            audio.advance(1.0 / 30);
        }
        return leftOf(stereo);
    }

    /// Frames of a track as they stand in its file, going round at the end.
    Wave written(std::string_view track, double fromSeconds, int frames) {
        OggFile file(game.assets.recording(track).path);
        std::vector<std::int16_t> stereo(frames * samplesPerFrame * 2);
        file.seek(fromSeconds);
        // The read stops short at the end of the track, and the rest of the buffer is then filled
        // from the beginning. When it does not stop short, the second read gets an empty span.
        const std::size_t beforeEnd = file.read(stereo);
        file.seek(0);
        file.read(std::span(stereo).subspan(beforeEnd));
        return leftOf(stereo);
    }

    Harness game;
    std::unique_ptr<OpenAlMixer> mixer = OpenAlMixer::openLoopback();
    Audio audio{game.assets, mixer.get()};
};

TEST_F(Loopback, PitchAndGainReachASoundWhetherSetBeforeOrWhileItPlays) {
    audio.play("sndBink");
    const Wave plain = listen(2);
    // The search goes in steps of 10 Hz, hence the tolerance. Half of 1397 is about 698, and 1.6
    // times it is about 2235.
    EXPECT_NEAR(frequency(plain), 1397, 10);
    audio.setPitch("sndBink", 0.5);
    EXPECT_NEAR(frequency(listen(2)), 698, 10);
    audio.setPitch("sndBink", 1.6);
    audio.replay("sndBink");
    EXPECT_NEAR(frequency(listen(2)), 2235, 10);

    audio.reset();
    listen(1);
    audio.setGain("sndBink", 0.5);
    audio.setVolumes(1, 0.5);
    audio.play("sndBink");
    // The sound's own gain and the volume multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(strength(listen(2)) / strength(plain), 0.25, 0.01);
    audio.setVolumes(1, 0);
    listen(2); // the device glides to a new gain
    EXPECT_TRUE(silent(listen(1)));
}

TEST_F(Loopback, ATrackAtFullGainIsAsLoudAsItsFile) {
    audio.loop("musEnemyApproaching");
    const Wave heard = listen(30);
    EXPECT_NEAR(strength(heard) / strength(written("musEnemyApproaching", 0, 30)), 1, 0.05);
}

TEST_F(Loopback, APausedTrackIsSilentAndGoesOnFromWhereItWas) {
    audio.loop("musEnemyApproaching");
    EXPECT_GT(likeness(listen(30), written("musEnemyApproaching", 0, 30)), 0.98);
    audio.pause("musEnemyApproaching");
    listen(1);
    EXPECT_TRUE(silent(listen(40)));
    audio.resume("musEnemyApproaching");
    // 30 frames were heard before the pause, so it goes on from second 1; the 41 frames of the
    // pause do not count.
    EXPECT_GT(likeness(listen(30), written("musEnemyApproaching", 1, 30)), 0.98);
}

TEST_F(Loopback, ATrackAtHalfPitchTakesTwiceAsLong) {
    audio.setPitch("musWelcomeOut", 0.5);
    audio.loop("musWelcomeOut");
    // 60 frames are 2 seconds, which at half pitch use up 1 second of the file.
    listen(60);
    audio.setPitch("musWelcomeOut", 1);
    EXPECT_GT(likeness(listen(15), written("musWelcomeOut", 1, 15)), 0.98);
}

TEST_F(Loopback, WhatIsLoopedGoesRoundWithoutAGapAndWhatIsNotEnds) {
    // The last whole second, so less than a second is left: 45 frames go past the end and round,
    // and 31 are enough to finish a track that is not looped.
    const double nearEnd = std::floor(game.assets.recording("musNeckwreck").seconds);
    audio.loop("musNeckwreck");
    audio.seek("musNeckwreck", nearEnd);
    EXPECT_GT(likeness(listen(45), written("musNeckwreck", nearEnd, 45)), 0.98);

    audio.replay("musNeckwreck");
    audio.seek("musNeckwreck", nearEnd);
    audio.play("sndClick");
    listen(31);
    EXPECT_TRUE(silent(listen(10)));

    audio.loop("sndClick");
    listen(30);
    EXPECT_FALSE(silent(listen(3)));
}

} // namespace
} // namespace corvie
