/*
 * Plays the stretches of OldTown on each route, then tests their scenes one by one: the warden's
 * key, Brivel's paper, the swarm and the ghost. Tests prepare global first, then call startIn, act
 * through play, and compare the transcript, the objects in the room and the states kept in global.
 * Most scenes must happen once, so many tests leave the room and return to see what is still
 * there.
 */
#include "story/OldTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "drive/Fighter.h"
#include "menus/Inventory.h"
#include "state/Encounters.h"
#include "story/Story.h"
#include "world/common/Spikes.h"
#include "world/ruins/Bugs.h"
#include "world/ruins/LankrigOW.h"
#include "world/ruins/Townsfolk.h"

namespace corvie {
namespace {

using namespace story;

// The same spot that visitTheGhost uses, to pick the warden from the others of his type.
constexpr Point warden{980, 250};

class OldTown : public Story {
protected:
    // The new game is started here and not in startIn, so what a test puts into global before
    // startIn, such as a route or full pockets, is still there when the room opens. Battles are
    // settled by befriending unless a test replaces play.fight.
    OldTown() : Story([](Harness& harness) { Fighter(harness).befriend(); }) { game.newGame(); }

    /// Enters the room with the story where the king has thrown her over the spikes.
    void startIn(std::string_view room, Point spawn) { Story::startIn(room, spawn, StoryEvent::thrownOverSpikes); }

    bool shutIn() {
        const auto* wall = game.world.first<objSpikeWall>();
        // False both when the room has no spike wall and when the wall is open.
        return wall && wall->blocked;
    }

    /// Walks up to the ghost and reads on, until its charge has reached her.
    void provokeTheGhost() {
        startIn("rmRRHLankrig", {240, 400});
        play.walkTo({1440, 368});
        ASSERT_TRUE(shutIn()) << "the spikes never shut her in with the ghost";
        // This walk is meant to fail: the ghost has to stop her before she gets there. Should she
        // arrive, the scene did not start.
        ASSERT_FALSE(Walker(game).walkTo({1520, 368}));
        readOn(game);
        ASSERT_TRUE(game.waitUntil([&] { return game.world.exists<objToFight>(); }))
            << "the ghost's charge never starts its battle in " << game.world.room().name;
    }
};

class OldTownRoutes : public OldTown, public testing::WithParamInterface<Route> {};

TEST_P(OldTownRoutes, SheGetsFromTheGateToTheViaductsEndAndBackWithNothingReplayed) {
    global.route = GetParam();
    // The neutral run kills where the fixture would befriend, and must still be neutral at the
    // viaduct's end.
    if (GetParam() == Route::neutral) play.fight = [](Harness& harness) { Fighter(harness).kill(); };
    if (global.genocide()) global.area1monsters = 0;
    startIn("rmRRHDarkRooms2", {560, 160});
    enterTheTown(play);
    seeTheLowerTown(play);
    crossTheSteamWorks(play);
    walkWithZib(play);
    EXPECT_EQ(global.event, StoryEvent::zibExplained);
    EXPECT_EQ(global.route, GetParam());
    EXPECT_TRUE(carries("Weird Paper"));
    EXPECT_EQ(play.hasRead("keep looking up"), !global.genocide());
    EXPECT_TRUE(play.hasRead("MOTHER"));
    EXPECT_TRUE(play.hasRead("my prize"));

    // The way back is walked with an empty transcript, so a single line from a scene played again
    // fails the test at the end.
    play.transcript.clear();
    play.goThrough({"rmRRHDownPath", "rmRRHZibTalk", "rmRRHDownPath", "rmRRHWaterfall"});
    // One puddle, not two: the swarm has not come a second time.
    EXPECT_EQ(game.count("objBloodPuddle"), 1);
    play.goThrough({"rmRRHIlvetPuzzle", "rmRRHBrivel"});
    EXPECT_EQ(game.count("objBrivelNPC"), 0);
    play.goThrough({"rmRRHIlvetPuzzle", "rmRRHIlvetKnowledge", "rmRRHTown2", "rmRRHTown", "rmRRHDarkRooms2"});
    EXPECT_EQ(play.transcript, "");
}

INSTANTIATE_TEST_SUITE_P(Each, OldTownRoutes, testing::Values(Route::pacifist, Route::neutral, Route::genocide));

TEST_F(OldTown, TheWardenKeepsTheKeyUntilSheWantsItAndHasRoom) {
    startIn("rmRRHTown2", {80, 320});
    play.use("objAlleyDoor");
    EXPECT_TRUE(play.hasRead("It's locked."));
    play.use("objPondrelNPC", {Answer::right}, warden);
    EXPECT_EQ(global.pondrelState, keyRefused);

    // With every slot taken, saying yes must change nothing: the state stays keyRefused, so she
    // can ask again later.
    global.item.fill("Chocolate");
    play.use("objPondrelNPC", {Answer::left}, warden);
    EXPECT_TRUE(play.hasRead("Your inventory is full."));
    EXPECT_EQ(global.pondrelState, keyRefused);

    // One free slot is enough for the key.
    removeItem(global.item, 0);
    play.use("objPondrelNPC", {Answer::left}, warden);
    play.use("objPondrelNPC", {}, warden);
    EXPECT_TRUE(play.hasRead("Good luck."));
    play.use("objAlleyDoor");
    play.goThrough({"rmRRHLankrig", "rmRRHAlleyway", "rmRRHTown2"});
}

TEST_F(OldTown, SheCanTurnTheKeyDownWithHerPocketsFull) {
    global.item.fill("Chocolate");
    startIn("rmRRHTown2", {80, 320});
    play.use("objPondrelNPC", {Answer::right}, warden);
    EXPECT_TRUE(play.hasRead("No. Nor would I be."));
    // Her pockets matter only if she says yes; a refusal must not bring up the full inventory.
    EXPECT_FALSE(play.hasRead("Your inventory is full.")) << "she asked for nothing";
    EXPECT_EQ(global.pondrelState, keyRefused);
}

TEST_F(OldTown, OnGenocideTheKeyLiesThereOnTheFirstVisitAloneAndIsGoneOnceSheLeavesIt) {
    global.route = Route::genocide;
    // Leaving and returning makes the room decide again whether the key lies there.
    const auto comeBack = [&] { play.goThrough({"rmRRHIlvetKnowledge", "rmRRHTown2"}); };
    // Taken on the first visit: the toads have fled, and only the key was there.
    startIn("rmRRHTown2", {1160, 320});
    ASSERT_EQ(game.count("objPondrelNPC"), 1);
    // Entering the room is what sets keyDropped; picking the key up then moves it to keyPickedUp.
    EXPECT_EQ(global.pondrelState, keyDropped);
    play.use("objPondrelNPC");
    EXPECT_TRUE(carries("Alley Key"));
    EXPECT_EQ(global.pondrelState, keyPickedUp);
    EXPECT_EQ(game.count("objPondrelNPC"), 0);
    comeBack();
    EXPECT_EQ(game.count("objPondrelNPC"), 0);

    // With full pockets she cannot take it, and once she has walked away it is gone for good.
    global.pondrelState = keyNotOffered;
    global.item.fill("Chocolate");
    comeBack();
    play.use("objPondrelNPC");
    EXPECT_TRUE(play.hasRead("Your inventory is full."));
    EXPECT_EQ(global.pondrelState, keyDropped);
    EXPECT_EQ(game.count("objPondrelNPC"), 1);
    // A slot is freed before she returns, so the key's absence cannot be put down to full pockets.
    // The state stays keyDropped, and that is what keeps a second visit from laying the key out
    // again.
    removeItem(global.item, 0);
    comeBack();
    EXPECT_EQ(game.count("objPondrelNPC"), 0);
    EXPECT_EQ(global.pondrelState, keyDropped);

    // A key that the warden offered before the route turned is not left for her.
    global.pondrelState = keyRefused;
    comeBack();
    EXPECT_EQ(game.count("objPondrelNPC"), 0);
    EXPECT_EQ(global.pondrelState, keyRefused);
}

TEST_F(OldTown, BrivelHoldsOnToThePaperWhileHerPocketsAreFull) {
    global.item.fill("Chocolate");
    startIn("rmRRHBrivel", {320, 400});
    play.use("objBrivelNPC");
    // The state must stay false while she has no room, or the paper would be lost to her; after a
    // slot is freed he still hands it over.
    EXPECT_FALSE(global.brivelState);

    removeItem(global.item, 0);
    play.use("objBrivelNPC");
    play.use("objBrivelNPC");
    EXPECT_TRUE(carries("Weird Paper"));
    EXPECT_TRUE(play.hasRead("Because I don't."));
}

TEST_F(OldTown, TheSwarmLeavesAPuddleAndGivesBackTheMusic) {
    game.world.audio().loop("musForgottenPalace");
    startIn("rmRRHWaterfall", {80, 360});
    EXPECT_EQ(game.count("objBloodPuddle"), 0);
    bool hushed = false;
    // These are frame numbers, not bits to be combined; the sets below hold them one by one.
    enum { flat = 1, sitting = 2, pickedClean = 4 }; // his frames
    std::set<int> shakenAt; // the frames in which he was drawn off his place, and those in which he was not
    std::set<int> stillAt;
    game.afterFrame = [&] {
        // Latches, because the music is paused for just part of the scene and plays again by the
        // time the walk is over. It is noted before the early return, so frames without him count
        // too.
        hushed |= game.world.audio().paused("musForgottenPalace");
        const Instance* him = game.world.first("objMusklinBugged");
        const auto drawn = std::ranges::find(game.frame().sprites, "objMusklinBugged", &DrawnSprite::by);
        if (!him || drawn == game.frame().sprites.end()) return;
        // Sprites are drawn relative to the view and he stands in room coordinates, so the origin
        // is taken off first. With him at (400, 320) and the view at (80, 0), a sprite at (320,
        // 320) is in place and one at (322, 320) is shaken.
        const bool off = drawn->at != him->position() - game.world.view().origin;
        (off ? shakenAt : stillAt).insert(drawn->frame);
    };
    play.walkTo({380, 360});
    // The callback refers to this test's locals and would go on adding to the sets, so it is
    // dropped once the scene has been watched.
    game.afterFrame = {};
    EXPECT_TRUE(hushed);
    EXPECT_TRUE(shakenAt.contains(flat) && stillAt.contains(flat)) << "he shakes from the fall, then lies still";
    // Holds also if he was never seen sitting, whereas the picked clean frame must have been
    // drawn, and drawn still.
    EXPECT_FALSE(shakenAt.contains(sitting));
    EXPECT_TRUE(stillAt.contains(pickedClean) && !shakenAt.contains(pickedClean));
    EXPECT_FALSE(game.world.audio().paused("musForgottenPalace"));
    EXPECT_EQ(game.count("objNewBug"), 60);

    play.transcript.clear();
    play.use("objBloodPuddle");
    EXPECT_TRUE(play.transcript.starts_with("* Nothing to see here."));
    EXPECT_FALSE(play.hasRead(";)"));
}

TEST_F(OldTown, BugsKeepAwayFromHer) {
    game.enterTestRoom({320, 240});
    // The bug starts 20 to the right of her and 20 below, about 28 away, and must be more than 60
    // away after 15 frames.
    const Instance& bug = game.world.make<objBug>({340, 260});
    game.wait(15);
    EXPECT_GT(distance(bug.position(), game.player().position()), 60);
}

TEST_F(OldTown, TheGhostShutsHerInAndItsChargeStartsItsBattle) {
    for (const Route route : {Route::pacifist, Route::genocide}) {
        global.route = route;
        // A fatal failure inside the helper returns from the helper alone; this wrapper stops the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(provokeTheGhost());
        EXPECT_EQ(global.enemyIndex, enemy::lankrig);
        EXPECT_EQ(game.count("objCorvieRunaway"), global.genocide() ? 0 : 1);
    }
}

TEST_F(OldTown, SparedOrBeatenTheGhostLetsHerOutAndIsGoneForGood) {
    for (const auto& [outcome, state] : {std::pair{objLankrigOW::spared, 1}, {objLankrigOW::beaten, 2}}) {
        // The pass before this one has set the state, and a ghost already dealt with does not
        // appear again.
        global.lankrigState = 0;
        ASSERT_NO_FATAL_FAILURE(provokeTheGhost());
        // The battle itself is not fought: its start is switched off, and the outcome is handed to
        // the ghost directly.
        game.world.deactivateAll<objToFight>();
        auto* ghost = game.world.first<objLankrigOW>();
        ASSERT_NE(ghost, nullptr) << "the ghost is not in " << game.world.room().name << " when its battle ends";
        ghost->endBattle(outcome);
        play.sitThrough();
        double faintest = 1;
        const bool faded = game.waitUntil(
            [&] {
                const auto ghostDrawn = std::ranges::find(game.frame().sprites, "objLankrigOW", &DrawnSprite::by);
                if (ghostDrawn == game.frame().sprites.end()) return true;
                // Keeps the lowest alpha drawn until the ghost's sprite is gone. If it vanished at
                // once, faintest would stay 1 and the check below would fail even though faded is
                // true.
                faintest = std::min(faintest, ghostDrawn->alpha);
                return false;
            },
            30);
        EXPECT_TRUE(faded && faintest < 1) << "the ghost fades out before her eyes; faintest " << faintest;
        EXPECT_EQ(global.lankrigState, state);
        // The fading must be the ghost's alone and leave her fully visible.
        EXPECT_EQ(game.player().alpha, 1);
        EXPECT_FALSE(game.player().alping);
        play.goThrough({"rmRRHAlleyway", "rmRRHLankrig"});
        EXPECT_EQ(game.count("objLankrigOW"), 0);
    }
}

} // namespace
} // namespace corvie
