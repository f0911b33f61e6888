/*
 * Uses a save point in several states of the story and checks both its healing and the words on
 * its first page. For each case the game is started afresh, the story's globals are set, and a
 * walker brings the player to the candle. The test then follows the dialogue's director frame by
 * frame until the first letter, and afterwards reads the coloured letters from what was drawn.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "dialogue/Director.h"
#include "drive/Harness.h"
#include "drive/Walker.h"
#include "runtime/FrameRecord.h"

namespace corvie {
namespace {

// One state of the story and the page expected in it. The count of monsters is stored as that of
// area 2, whatever the area.
struct Candle {
    const char* where;
    Route route;
    int area;
    int monstersLeft;
    bool dogAlive;
    std::string words;
    std::string highlight; ///< the letters drawn in a colour of their own, in order
    Colour colour;         ///< theirs
};

/// What a candle's first page says, and which of its letters the box draws in a colour of their own.
struct FirstPage {
    std::string words;
    std::string highlight;
    std::optional<Colour> colour;
};

// The words are passed in by the caller; the highlight is gathered from the recorded frame. For "*
// 5 left..." with a red 5 it comes to "5" and red.
FirstPage readFirstPage(const Harness& game, const std::string& words) {
    FirstPage page{.words = words};
    for (const DrawnText& drawn : game.frame().texts) {
        if (drawn.by != "objGLOBALDIALOGUE") continue;
        for (std::size_t letter = 0; letter < drawn.text.size(); ++letter) {
            // Spaces show no colour, so they are left out whatever colour they carry.
            if (drawn.colours.at(letter) == colours::white || std::isspace(drawn.text[letter])) continue;
            page.highlight += drawn.text[letter];
            EXPECT_TRUE(!page.colour || *page.colour == drawn.colours[letter]) << "two colours on one page";
            page.colour = drawn.colours[letter];
        }
    }
    return page;
}

TEST(Candles, EveryCandleHealsAtItsFirstLetterWhateverItSays) {
    const Candle candles[] = {
        {"the ruins, on Genocide", Route::genocide, 1, 13, true, "* Determination.", "Determination", colours::yellow},
        {"the desert, monsters left", Route::genocide, 2, 5, true, "* 5 left...", "5", colours::red},
        {"the desert, only the dog left", Route::genocide, 2, 0, true, "* Only dog left.", "dog", colours::red},
        {"the desert, nobody left", Route::genocide, 2, 0, false, "* Determination.", "Determination", colours::yellow},
        {"the desert, not on Genocide",
         Route::neutral,
         2,
         5,
         true,
         "* Knowing that somewhere in all\n  this sand there stands a cactus",
         "",
         {}},
    };
    Harness game;
    for (const Candle& candle : candles) {
        SCOPED_TRACE(candle.where);
        // One game serves all cases, so what the last one left behind is cleared before the
        // globals are set.
        game.newGame();
        global.route = candle.route;
        global.area = candle.area;
        global.area2monsters = candle.monstersLeft;
        global.houndelAlive = candle.dogAlive;
        // Well below the maximum, so that the healing shows, and low enough to tell from it in the
        // checks below.
        global.hp = 3;
        if (candle.area == 1) {
            global.event = StoryEvent::thrownOverSpikes;
            game.enterRoom("rmRRHSavePoint2", {80, 320});
        } else {
            global.event = StoryEvent::brothersMet;
            game.enterRoom("rmDSavePoint", {80, 280});
        }
        game.wait(30);
        const Walk walk = Walker(game).use("objSavePoint");
        ASSERT_TRUE(walk) << walk;
        ASSERT_TRUE(game.world.first<Director>());
        // A handle rather than a reference, since the director can disappear while frames pass.
        const Handle<Director> director = *game.world.first<Director>();

        while (director->lettersShown() == 0) {
            EXPECT_EQ(global.hp, 3) << "healed before the first letter";
            ASSERT_TRUE(director) << "closed before its first letter";
            game.wait(1);
        }
        // Read straight after the frame that showed the first letter, with no wait between: the
        // healing must belong to that same frame.
        EXPECT_EQ(global.hp, global.hpMax);
        EXPECT_TRUE(game.world.audio().playing("sndHeal"));

        // The colours are read from the drawn letters, so the page must be complete; any earlier
        // and the highlight would lack its end.
        ASSERT_TRUE(game.waitUntil([&] { return director->talkEnd(); }, 300));
        game.wait(1);
        const FirstPage page = readFirstPage(game, director->text());
        EXPECT_EQ(page.words, candle.words);
        EXPECT_EQ(page.highlight, candle.highlight);
        // With nothing highlighted page.colour is empty, which equals no colour at all, not even a
        // default one.
        if (!candle.highlight.empty()) {
            EXPECT_EQ(page.colour, candle.colour);
        }
    }
}

} // namespace
} // namespace corvie
