/*
 * Plays the king's house, the maze under it and the meeting with him, then checks keys, sounds,
 * timing and the outcome on each route. The fixture starts a new game with befriending as its
 * tactic; tests that loop over cases start another one each time round. Startup goes through
 * startIn, movement through the stretches of House.h, and results are read from the transcript,
 * the drawn frame, the audio and the shared global state. Short moments inside scenes are caught
 * by Sightings set up beforehand.
 */
#include "story/House.h"

#include <gtest/gtest.h>

#include "dialogue/Director.h"
#include "dialogue/Faces.h"
#include "dialogue/TextBox.h"
#include "drive/Fighter.h"
#include "menus/Inventory.h"
#include "state/HandOvers.h"
#include "story/Sightings.h"
#include "story/Story.h"
#include "world/common/Spikes.h"
#include "world/ruins/Borval.h"
#include "world/ruins/Pursuit.h"

namespace corvie {
namespace {

using namespace story;

class House : public Story {
protected:
    House() : Story([](Harness& harness) { Fighter(harness).befriend(); }) { game.newGame(); }

    /// Leaves her just inside the maze, with the countdown started.
    void startTheRace() {
        startIn("rmRRHBMMaze", {80, 240}, StoryEvent::zibLeadsThrough);
        play.walkTo({260, 240});
        // A failed assertion leaves just this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, without which they would race on
        // against a clock that is not running.
        ASSERT_TRUE(countingDown()) << "the countdown never starts in " << game.world.room().name;
    }

    // No timer in the room counts as no countdown.
    bool countingDown() {
        const auto* timer = game.world.first<objTimer>();
        return timer && timer->timing;
    }
};

TEST_F(House, SheFindsBothKeysAndCannotGoBackUpOnceHeKnocks) {
    startIn("rmRRHZibTalk", {2400, 320}, StoryEvent::zibExplained);
    searchTheHouse(play);
    ASSERT_TRUE(game.world.inRoom("rmRRHBMEntrance"));
    EXPECT_TRUE(carries("Borval's Key") && carries("Basement Key") && global.gotChocolate);
    EXPECT_TRUE(play.hasRead("It needs a key") && play.hasRead("Dear diary"));
    EXPECT_TRUE(play.hasRead("It's locked") && play.hasRead("There should be a key"));

    play.walkTo({320, 280});
    EXPECT_EQ(global.event, StoryEvent::cellarBolted);
    // Tried twice, because the way back has to stay shut and the line has to come again, not just
    // the first time.
    for (int tries = 0; tries < 2; ++tries) {
        play.transcript.clear();
        game.holdFor(Key::Down, 40);
        play.sitThrough();
        EXPECT_TRUE(game.world.inRoom("rmRRHBMEntrance") && play.hasRead("no time to go back"));
    }
    fleeThroughTheBasement(play);
    EXPECT_EQ(global.event, StoryEvent::kingFaced);
    EXPECT_FALSE(game.world.audio().playing("musMinorPanic"));
}

TEST_F(House, TheKingsWelcomeAtHisDoorKeepsTheBoxOffHer) {
    startIn("rmRRHBorvalHome", {80, 840}, StoryEvent::zibExplained);
    // The scene at the door cuts this walk short, so how it ended says nothing and is dropped.
    static_cast<void>(Walker(game).walkTo({320, 700}));
    ASSERT_TRUE(game.waitUntil([&] { return game.world.exists<Director>() && game.shows("So late"); }));
    const Point offset{0, game.world.first<Director>()->side() == Side::bottom ? textBox::bottomOffset : 0};
    // The text box is placed on the screen and she is placed in the room. Taking the view's origin
    // away brings her bounds into screen coordinates, so that the two can be compared.
    const Box her = game.player().shape().bounds().moved(Point{} - game.world.view().origin);
    EXPECT_FALSE(textBox::frame.moved(offset).overlaps(her));
}

TEST_F(House, ChocolateWaitsInTheFridgeUntilShePicksItUp) {
    for (const Route route : {Route::pacifist, Route::genocide}) {
        game.newGame();
        global.route = route;
        play.transcript.clear();
        startIn("rmRRHAHKitchen", {80, 240}, StoryEvent::houseOpen);
        // Right leaves the chocolate where it is, so the next two visits find it still there.
        play.use("objFridgeInteract", {Answer::right});
        // With every slot taken the pick-up must fail without setting gotChocolate, or the
        // chocolate would be lost for good. Freeing one slot is then enough.
        global.item.fill("Stick");
        play.use("objFridgeInteract");
        EXPECT_TRUE(play.hasRead("inventory is full"));
        EXPECT_FALSE(global.gotChocolate);
        removeItem(global.item, 0);
        play.use("objFridgeInteract");
        EXPECT_TRUE(carries("Chocolate") && global.gotChocolate);
    }
}

TEST_F(House, TheKingClicksAsHeSpringsTheMazeAndLeavesARunningChaseTuneAlone) {
    constexpr double secondsLeft = 30;
    Audio& audio = game.world.audio();
    for (const bool alreadyPlaying : {false, true}) {
        game.newGame();
        startIn("rmRRHBMMaze", {80, 240}, StoryEvent::zibLeadsThrough);
        game.world.deactivateAll<objSpikeWall>(); // so that only he can click
        const auto start = game.world.frameNumber();
        if (alreadyPlaying) {
            audio.play("musMinorPanic");
            // Moves the tune to 30 seconds before its end. If the chase leaves it alone it runs
            // out soon after; if it were started over, it would still be playing when this test
            // looks again.
            audio.seek("musMinorPanic", game.assets.recording("musMinorPanic").seconds - secondsLeft);
        }
        game.hold(Key::Right);
        ASSERT_TRUE(game.waitUntil([&] { return game.world.exists<Director>(); }));
        game.release(Key::Right);
        EXPECT_TRUE(audio.playing("sndClick"));
        play.sitThrough();
        ASSERT_TRUE(countingDown()) << "the countdown never starts in " << game.world.room().name;
        EXPECT_TRUE(audio.playing("musMinorPanic"));
        if (!alreadyPlaying) continue;
        const auto sinceStart = game.world.frameNumber() - start;
        // The scene must take less than 29 of those 30 seconds. Otherwise the tune could have
        // ended by itself before the check above, and the wait below could come out negative.
        ASSERT_LT(sinceStart, (secondsLeft - 1) * World::normalFrameRate);
        // Waits for what is left of the 30 seconds and two frames more. With 300 frames gone at 30
        // a second, that is 900 - 300 + 2 = 602.
        game.wait(static_cast<int>(secondsLeft * World::normalFrameRate - sinceStart) + 2);
        EXPECT_FALSE(audio.playing("musMinorPanic")) << "it was started over";
    }
}

TEST_F(House, TheMazeTakesAboutAThirdOfTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(startTheRace());
    const auto start = game.world.frameNumber();
    play.goThrough({"rmRRHBMBorval"});
    const auto seconds = (game.world.frameNumber() - start) / World::normalFrameRate;
    // The countdown starts at 1:25, or 85 seconds, a third of which is about 28. The bounds leave
    // room around that, but a walk that grew much longer or shorter would fail.
    EXPECT_GE(seconds, 25);
    EXPECT_LE(seconds, 45);
}

TEST_F(House, WhenTheCountdownRunsOutTheKingCutsHerDown) {
    ASSERT_NO_FATAL_FAILURE(startTheRace());
    EXPECT_TRUE(game.shows("1 | : | 25"));
    int figures = 0;
    for (const DrawnText& figure : game.frame().texts) {
        // Other objects draw text too, so just the timer's own figures are counted and checked for
        // colour.
        if (figure.by != "objTimer") continue;
        ++figures;
        EXPECT_TRUE(figure.inColour(figure.text, colours::red)) << figure.text;
    }
    EXPECT_EQ(figures, 3) << "minutes, colon and seconds";
    ASSERT_TRUE(game.frame().sprite("sprTimer"));
    game.holdFor(Key::Left, 60);
    // Sixty frames to the left would carry her 360 pixels at walking pace, so an x still above 200
    // shows that she was stopped.
    EXPECT_GT(game.player().x, 200) << "the spikes shut her in";
    // At 30 frames a second the 60 frames above took 2 seconds and these take 74, which leaves 85
    // - 76 = 9 on the clock. The 9 seconds waited next bring it to zero.
    game.wait(74 * 30);
    EXPECT_TRUE(game.shows("0 | : | 09"));
    game.wait(9 * 30);
    EXPECT_FALSE(game.player().canMove);
    const auto* king = game.world.first<objBorval>();
    ASSERT_NE(king, nullptr) << "the king never comes for her in " << game.world.room().name;
    EXPECT_EQ(king->alpha, 1);
    // He has come for her, but the blow has not fallen yet: her health is still full here, and the
    // game over has 70 frames to follow.
    EXPECT_EQ(global.hp, 20);
    EXPECT_TRUE(game.waitUntil([&] { return game.world.exists(game.world.provided<HandOvers>().gameOver); }, 70));
}

TEST_F(House, TheKingTakesUpTheAxeWithACrashAndASlash) {
    startIn("rmRRHBMBorval", {80, 760}, StoryEvent::zibLeadsThrough);
    // Made before the scene so that it can watch it. The first check is an assertion because the
    // others mean nothing if those words did not appear.
    const Sightings seen(game, {"it must be the axe"});
    provokeTheKing(play);
    ASSERT_TRUE(seen.at("it must be the axe"));
    EXPECT_TRUE(seen.heard("it must be the axe", "sndWallSmash"));
    EXPECT_TRUE(seen.heard("it must be the axe", "sndSlash"));
    // Which frame of the sprite shows does not matter here, just that it is on screen at those
    // words.
    EXPECT_GE(seen.frameOf("it must be the axe", "sprBorvalScary"), 0) << "he rounds on her";
}

TEST_F(House, EveryAnswerToHisQuestionEndsInTheBattle) {
    const std::pair<int, const char*> replies[] = {{0, "So be it"}, {1, "count the jars"}, {2, "such a hurry"}};
    for (const auto& [answer, reply] : replies) {
        game.newGame();
        global.route = Route::genocide;
        startIn("rmRRHBMBorval", {80, 760}, StoryEvent::zibLeadsThrough);
        // Guards the check after the scene: the reply must come from this round and not from text
        // that was there before.
        EXPECT_FALSE(play.hasRead(reply));
        provokeTheKing(play, answer);
        EXPECT_TRUE(play.hasRead(reply));
        EXPECT_EQ(global.enemyIndex, enemy::borval);
        EXPECT_FALSE(game.world.audio().playing("sndClick"));
    }
}

TEST_F(House, HuggedOrKilledTheKingLetsHerOutOfTheRuins) {
    for (const auto& [route, kills] :
         {std::pair{Route::pacifist, false}, {Route::neutral, true}, {Route::genocide, true}}) {
        game.newGame();
        global.route = route;
        global.lv = global.genocide() ? 3 : 1;
        global.item[0] = global.item[1] = "Monster Candy";
        // The tactic is set for killing and is not set back, so the pacifist case has to stay
        // first in the list.
        if (kills) play.fight = [](Harness& harness) { Fighter(harness).kill(); };
        startIn("rmRRHBMBorval", {80, 760}, StoryEvent::zibLeadsThrough);
        provokeTheKing(play);
        leaveTheRuins(play);
        EXPECT_EQ(global.borvalAlive, !kills);
        EXPECT_EQ(global.route, route);
    }
}

TEST_F(House, HisEmbraceEndsAGenocideRoute) {
    global.route = Route::genocide;
    startIn("rmRRHBMBorval", {320, 384}, StoryEvent::kingFaced);
    // Making this object by hand starts the scene that follows his battle, so the embrace is
    // tested without a fight. It has to turn the route to neutral, which just the Genocide start
    // can show.
    game.world.make("objDarkAfterBorval", {});
    play.sitThrough();
    EXPECT_TRUE(play.hasRead("You did not miss one"));
    EXPECT_FALSE(game.world.exists<objBorval>());
    EXPECT_EQ(global.route, Route::neutral);
    EXPECT_EQ(game.world.audio().pitch("musAnotherFallen"), 1);
}

// One route through the house, with what is said and shown at its end. The stream operator lets
// GoogleTest print a case by its verdict and not as raw bytes.
struct Ending {
    Route route;
    bool spares;
    const char* verdict;
    const char* zibsFaceAt; ///< words of the verdict, and the face that Zib says them with
    ZibFace face;

    friend std::ostream& operator<<(std::ostream& out, const Ending& ending) { return out << ending.verdict; }
};

class HouseRoutes : public House, public testing::WithParamInterface<Ending> {};

TEST_P(HouseRoutes, SheGetsPastTheKingToTheTitleCardAndNothingIsReplayed) {
    const auto [route, spares, verdict, zibsFaceAt, face] = GetParam();
    global.route = route;
    if (!spares) play.fight = [](Harness& harness) { Fighter(harness).kill(); };
    if (global.genocide()) { // as emptying the ruins leaves her
        global.area1monsters = 0;
        global.lv = 3;
        global.hp = global.hpMax = 28;
        appendItem(global.item, "Monster Candy");
    }
    startIn("rmRRHZibTalk", {2400, 320}, StoryEvent::zibExplained);
    searchTheHouse(play);
    fleeThroughTheBasement(play);
    provokeTheKing(play);
    play.goThrough({"rmRRHLast"});
    {
        // Lives in a block of its own, so the watching ends before the long walk back. The phrase
        // may hold a line break, as it is matched against text as it is wrapped in the box.
        const Sightings seen(game, {zibsFaceAt});
        play.walkTo({320, 400});
        EXPECT_EQ(seen.frameOf(zibsFaceAt, "sprZibbieFace"), static_cast<int>(face)) << zibsFaceAt;
    }
    EXPECT_EQ(global.borvalAlive, spares);
    EXPECT_EQ(play.hasRead("I miss my wife"), spares);
    EXPECT_TRUE(play.hasRead(verdict));
    EXPECT_TRUE(global.talkOption);

    // The transcript starts empty for the whole return trip, up through the house and down again
    // to the title card. The king is not provoked this time: the way through his room must be open
    // and silent, with the tactic no longer called on.
    play.transcript.clear();
    play.goThrough({"rmRRHBMBorval", "rmRRHBMMaze", "rmRRHBMHallway", "rmRRHBMEntrance", "rmRRHAHMainRoom",
                    "rmRRHBorvalHome", "rmRRHAHMainRoom"});
    play.use("objBasementDoor");
    fleeThroughTheBasement(play);
    leaveTheRuins(play);
    EXPECT_EQ(play.transcript, "");
    EXPECT_EQ(global.event, StoryEvent::zibJoined);
}

// Sparing goes with the pacifist route and killing with the other two, and each case has a verdict
// and a face of its own, so a mix-up between routes fails.
INSTANTIATE_TEST_SUITE_P(
    All, HouseRoutes,
    testing::Values(Ending{Route::pacifist, true, "didn't kill anyone", "burst\n  a stitch", ZibFace::delighted},
                    Ending{Route::neutral, false, "bones", "don't droop", ZibFace::sly},
                    Ending{Route::genocide, false, "You murdered", "How does it feel?", ZibFace::trueFace}));

} // namespace
} // namespace corvie
