/*
 * Bakes small music and sound sources in a scratch folder and checks the Ogg files that come out,
 * or the Error that a bad source raises.
 */
#include <gtest/gtest.h>

#include "bake/Bakers.h"
#include "bake/Process.h"
#include "runtime/OggFile.h"

namespace bake {
namespace {

class AudioBaker : public testing::Test {
protected:
    void bake(const std::string& source, const std::string& text) {
        writeFile(root / ("studio/" + source), text);
        Job job(root.path(), root / ("studio/" + source));
        bakeSource(job);
    }

    void bakeDuet(const std::string& upper, const std::string& lower) {
        bake("music/musDuet.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n" + upper + "\nV:2\n" + lower + "\n");
    }

    ScratchFolder root;
};

TEST_F(AudioBaker, ALoopEndsOnItsLastBarLineAndItsVoicesMustAgree) {
    // Two beats at 120 last 1 s and two at 60 last 2 s, the closing rest included, which makes 3.
    bakeDuet("cd | [Q:1/4=60] ez |", "C2 | z2 |");
    EXPECT_NEAR(corvie::OggFile(root / "assets/music/musDuet.ogg").seconds(), 3, 0.001);

    EXPECT_THROW(bakeDuet("cd | ef | g2 |", "C2 | D2 |"), Error);
    // Both voices add up to 8 beats, but their second bar lines fall at beat 4 and beat 5.
    EXPECT_THROW(bakeDuet("cd | ef | g2 | c2 |", "C2 | D3 | E | C2 |"), Error);
}

TEST_F(AudioBaker, EvenNoiseBakesToTheSameBytesAndBadRecipesAreRefused) {
    const std::string recipe = "sound sndHiss -20\nsox 0 0 synth 0.1 whitenoise\nthen reverb 30\n";
    bake("sounds/a.recipe", recipe);
    const std::string first = readFile(root / "assets/sounds/sndHiss.ogg");
    bake("sounds/a.recipe", recipe);
    EXPECT_TRUE(readFile(root / "assets/sounds/sndHiss.ogg") == first);

    // In turn: no sound line, no sox line, and a word where a number belongs.
    for (const char* bad : {"sox 0 0 synth 0.1 sine 440", "sound sndA -20", "sound sndA -20\nsox soon 0 synth 0.1"}) {
        EXPECT_THROW(bake("sounds/a.recipe", bad), Error) << bad;
    }
}

} // namespace
} // namespace bake
