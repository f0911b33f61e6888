/*
 * Measures typed text by counting steps and by listening to which sounds play. A Typewriter is
 * given its markup by start, then stepped against the Harness's world until it is complete. The
 * voice tests stop the sound before a step, so that a playing sound can only come from that step.
 */
#include "ui/Typewriter.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/Harness.h"

namespace corvie {
namespace {

/// Steps until the whole text shows; the number of steps that took.
int stepsToShow(Typewriter& typewriter, World& world, int letters = 1) {
    int steps = 0;
    // Being complete is asked before the first step, so an empty text takes 0 steps. The cap of
    // 1000 turns a text that does not end into a wrong count instead of an endless loop.
    while (!typewriter.complete() && steps < 1000) {
        typewriter.step(world, Voice{}, letters);
        ++steps;
    }
    return steps;
}

// The first letter shows on step 1 and each later one a pace after it, so a text of one pace takes
// 1 + (length - 1) * pace steps. For a\nb at pace 2 the length is 1 + 2 + 1 = 4, which gives 7. A
// number in braces is a pause: in a{12}b the b comes on step 13.
TEST(Typewriter, EachLetterTakesThePaceAndALineBreakTakesTwoLettersTime) {
    const struct {
        const char* markup;
        int pace, lineBreakLength, letters, steps;
    } cases[] = {
        {"abc", 1, 2, 1, 3},
        {"abc", 3, 2, 1, 7},
        {"a\nb", 1, 2, 1, 4},
        {"a\nb", 2, 2, 1, 7},
        {"a\nb", 1, 3, 1, 5},
        {"a\n\nb", 1, 2, 1, 6},
        {"a{12}b", 1, 2, 1, 13},
        {"{slow 4}abc", 1, 2, 1, 9},
        {"a{slow 3}b{slow 1}cd", 1, 2, 1, 6},
        {"abcde", 1, 2, 2, 3},
        {"", 1, 2, 1, 0},
    };
    Harness game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        Typewriter typewriter(c.lineBreakLength);
        typewriter.start(c.markup, c.pace);
        EXPECT_EQ(stepsToShow(typewriter, game.world, c.letters), c.steps);
        EXPECT_EQ(typewriter.shownText(), plainText(c.markup));
    }
    Typewriter byDefault;
    byDefault.start("a\nb");
    EXPECT_EQ(byDefault.length(), 4) << "a line break counts as two letters unless the owner says otherwise";
}

TEST(Typewriter, FinishShowsTheRestAndRewindTypesItAgain) {
    Harness game;
    Typewriter typewriter;
    typewriter.start("ab\ncd", 2);
    typewriter.step(game.world, Voice{});
    EXPECT_EQ(typewriter.shownText(), "a");
    EXPECT_FALSE(typewriter.step(game.world, Voice{})) << "the next letter waits for its pace";
    EXPECT_EQ(typewriter.upcoming(), 'b');
    typewriter.finish();
    EXPECT_TRUE(typewriter.complete());
    EXPECT_EQ(std::pair(typewriter.shownText(), typewriter.upcoming()), std::pair(std::string("ab\ncd"), '\0'));
    EXPECT_FALSE(typewriter.step(game.world, Voice{}));
    typewriter.rewind();
    EXPECT_EQ(typewriter.shownText(), "");
    // The pace of 2 outlives finish and rewind: the length is 6 with the break as two, so 1 + 5 *
    // 2 = 11.
    EXPECT_EQ(stepsToShow(typewriter, game.world), 11);
}

TEST(Typewriter, AVoiceSpeaksEveryLetterButItsSilentOnes) {
    const Voice voice{.sound = "sndBattleVoice", .silentLetters = " ,\n"};
    const struct {
        const char* markup;
        bool heard;
    } cases[] = {{"a", true}, {" ", false}, {",", false}, {"\n", false}, {"*", true}};
    Harness game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        game.world.audio().stop("sndBattleVoice");
        Typewriter typewriter;
        typewriter.start(c.markup);
        typewriter.step(game.world, voice);
        EXPECT_EQ(game.world.audio().playing("sndBattleVoice"), c.heard);
    }
}

TEST(Typewriter, AVoiceOfManyTakesSpeaksEachOfThemAndOneAtATime) {
    const Voice voice{.sound = "sndZibVoice", .takes = 6};
    Harness game;
    // A fixed seed makes the 200 draws the same on each run, so finding all six takes does not
    // depend on luck.
    game.world.chance().seed(3);
    std::set<int> heard;
    for (int letter = 0; letter < 200; ++letter) {
        voice.speak('a', game.world);
        int speaking = 0;
        for (int take = 1; take <= voice.takes; ++take) {
            // Nothing in this loop stops a sound, so a count of one means that speaking a new take
            // silences the one before.
            if (!game.world.audio().playing("sndZibVoice" + std::to_string(take))) continue;
            heard.insert(take);
            ++speaking;
        }
        ASSERT_EQ(speaking, 1) << "after letter " << letter;
    }
    EXPECT_EQ(heard, (std::set{1, 2, 3, 4, 5, 6}));
}

TEST(Typewriter, ALineBreakBlipsTwiceHoweverLongItTakes) {
    const Voice voice{.sound = "sndBattleVoice"}; // no silent letters: the break is voiced
    Harness game;
    for (const int lineBreakLength : {2, 3, 5}) {
        Typewriter typewriter(lineBreakLength);
        typewriter.start("a\nb");
        int blips = 0;
        // The four blips are a, two for the break, and b. With a break 5 letters long there are 7
        // steps, and 3 of them stay silent.
        while (!typewriter.complete()) {
            game.world.audio().stop("sndBattleVoice");
            typewriter.step(game.world, voice);
            if (game.world.audio().playing("sndBattleVoice")) ++blips;
        }
        EXPECT_EQ(blips, 4) << "a line break " << lineBreakLength << " letters long";
    }
}

} // namespace
} // namespace corvie
