/*
 * Plays the desert's rooms and props frame by frame and checks story events, hit points, sounds
 * and drawn sprites. The fixture starts a new game for each test, and enter puts her in a named
 * room at a chosen point in the story, while other tests build a small test room with just the
 * props they need. Many expectations hold for one exact frame, so the lengths and order of the
 * waits are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Harness.h"
#include "drive/Walker.h"
#include "state/MainChar.h"
#include "state/Variables.h"
#include "world/karnox/Backdrops.h"
#include "world/karnox/Boat.h"
#include "world/karnox/Geyser.h"
#include "world/karnox/Gorlath.h"

namespace corvie {
namespace {

class Desert : public testing::Test {
protected:
    void SetUp() override {
        game.newGame();
        global.area = 2;
    }

    // The event is set before the room is entered, so that the room is set up for that point in
    // the story. The 11 frames waited here come before the frame counts that the tests give.
    void enter(std::string_view room, StoryEvent event, Point spawn = {80, 280}) {
        global.event = event;
        game.enterRoom(room, spawn);
        game.wait(11);
    }

    Harness game;
};

TEST_F(Desert, TheBrothersLeaveEachRoomOnceItsSceneIsOver) {
    struct Case {
        std::string room;
        StoryEvent event;
        int gorlaths;
        int zolts;
    };
    // Rooms come in pairs of rows: the first event still has the scene to play, the second is past
    // it and expects nobody left.
    const Case cases[] = {
        {"rmDHallway", StoryEvent::silhouetteFled, 1, 0}, {"rmDHallway", StoryEvent::brothersMet, 0, 0},
        {"rmDSecondMeet", StoryEvent::brothersMet, 1, 1}, {"rmDSecondMeet", StoryEvent::guardAhead, 0, 0},
        {"rmDThreeWays", StoryEvent::guardFought, 1, 0},  {"rmDThreeWays", StoryEvent::maze, 0, 0},
        {"rmDGeyserPuzzle", StoryEvent::maze, 1, 1},      {"rmDGeyserPuzzle", StoryEvent::hotDogStand, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.room + " at " + storyEventText(test.event));
        enter(test.room, test.event, {80, 300});
        EXPECT_EQ(game.count("objGorlath"), test.gorlaths);
        EXPECT_EQ(game.count("objZolt"), test.zolts);
    }
}

TEST_F(Desert, GorlathStillLiesInWaitIfSheLeavesTheHallwayAndComesBack) {
    enter("rmDHallway", StoryEvent::shadowFaded, {1200, 320});
    const auto* gorlath = game.world.first<objGorlath>();
    EXPECT_EQ(gorlath->alpha, 0);
    // He is in the room but invisible at first; her walk to the right is what moves the event on
    // and shows him.
    game.holdFor(Key::Right, 30);
    EXPECT_EQ(global.event, StoryEvent::ambushed);
    EXPECT_EQ(gorlath->alpha, 1);
}

TEST_F(Desert, GorlathTurnsToWhoeverTalksToHim) {
    enter("rmDThreeWays", StoryEvent::guardFought);
    auto& gorlath = *game.world.first<objGorlath>();
    gorlath.talking = true;
    // Offsets run from him to her, with y growing downwards, so {0, -50} is above him. The
    // diagonals pin down which side a tie goes to: up and to the right counts as right, down and
    // to the left as down. The last offset lies straight to his left yet expects right, the facing
    // that the case before it ends on.
    const std::pair<Point, Facing> cases[] = {
        {{50, -50}, Facing::right}, {{0, -50}, Facing::up},    {{-50, -50}, Facing::left},
        {{-50, 50}, Facing::down},  {{50, 50}, Facing::right}, {{-250, 0}, Facing::right},
    };
    for (const auto& [offset, facing] : cases) {
        game.player().moveTo(gorlath.position() + offset);
        game.wait(1);
        EXPECT_EQ(gorlath.dir, facing) << describe(offset);
    }
}

TEST_F(Desert, AGeyserHurtsOnlyWhileItSpouts) {
    game.enterTestRoom();
    const auto& geyser = game.world.make<objGeyser>(game.player().position() + Point{0, 20});
    game.wait(93);
    EXPECT_EQ(global.hp, 20) << "the column shows before it hurts";
    // The hit comes on frame 94 after the geyser is made and costs 6 points, 20 - 14.
    game.wait(1);
    EXPECT_EQ(global.hp, 14);

    // The later checks fall on frames 204, 254 and 309. She now stands 100 px aside, and armed is
    // still true on the last of them, so it tells of the geyser's timing and not of whether she
    // touches it.
    game.player().x += 100;
    game.wait(110);
    EXPECT_NEAR(geyser.height, 7.7, 0.31);
    game.wait(50);
    EXPECT_FALSE(geyser.armed(game.player()));
    game.wait(55);
    EXPECT_TRUE(geyser.armed(game.player()));
}

TEST_F(Desert, AGeysersRimDarkensWithHerDangerLook) {
    game.enterTestRoom();
    game.world.make<objGeyser>({320, 100});
    game.world.make("objDangerIn", game.player().position());
    // The rim's alpha is hers less 0.5, so the test waits until hers is past 0.7; the expected
    // value is then above 0.2 and clearly not zero.
    ASSERT_TRUE(game.waitUntil([&] { return game.player().alp > 0.7; }, 100));
    std::vector<const DrawnSprite*> dark;
    for (const DrawnSprite& drawn : game.frame().sprites)
        if (drawn.by == "objGeyser" && drawn.colour == colours::black) dark.push_back(&drawn);
    ASSERT_EQ(dark.size(), 2) << "back and front rim";
    for (const DrawnSprite* rim : dark) EXPECT_DOUBLE_EQ(rim->alpha, game.player().alp - 0.5);
}

TEST_F(Desert, AFallingRocksShadowGrowsUnderItAndItCrashesWhereSheCanSeeIt) {
    for (const auto& [x, heard] : {std::pair{320.0, true}, {700.0, false}}) {
        SCOPED_TRACE(x);
        game.enterTestRoom({100, 400});
        game.world.make("objPierceRockFallShadow", {x, 240});
        double darkest = 0;
        bool crashed = false;
        // The condition runs again and again until it holds, so it also does the measuring:
        // darkest keeps the highest alpha seen, while crashed is overwritten and ends with the
        // value from the moment the explosion first exists.
        ASSERT_TRUE(game.waitUntil(
            [&] {
                for (const DrawnSprite* shadow : game.frame().spritesNamed("sprPierceRock"))
                    if (shadow->by == "objPierceRockFallShadow") darkest = std::max(darkest, shadow->alpha);
                crashed = game.world.audio().playing("sndWallSmash");
                return game.world.exists("objPierceRockExplode");
            },
            200));
        EXPECT_EQ(crashed, heard);
        EXPECT_NEAR(darkest, 0.5, 0.01) << "the shadow darkens to half";
    }
}

TEST_F(Desert, AForcefieldShowsAsSheComesNearWithItsMakersFacingEachOther) {
    game.enterTestRoom({260, 200}, {{.type = "objForcefield", .position = {200, 240}}});
    game.wait(10);
    const auto makers = game.frame().spritesNamed("sprForcefieldMaker");
    ASSERT_EQ(makers.size(), 2);
    EXPECT_DOUBLE_EQ(makers[0]->alpha, 1);
    EXPECT_EQ(makers[0]->scale.x, 2);
    EXPECT_EQ(makers[1]->scale.x, -2) << "the far one is mirrored";
    EXPECT_EQ(makers[1]->at.x - makers[0]->at.x, 116);
    // She goes from 40 px above the field's position to 160 px below it, and 12 frames are enough
    // for the makers to be gone from the picture.
    game.player().moveTo({260, 400});
    game.wait(12);
    EXPECT_TRUE(game.frame().spritesNamed("sprForcefieldMaker").empty()) << "and fades as she goes";
}

TEST_F(Desert, TheMazesGeysersStayDownOnceZoltHasGone) {
    enter("rmDGeyserPuzzle", StoryEvent::hotDogStand);
    const auto* geyser = game.world.first<objGeyser>();
    // 400 frames is far beyond the 94 within which a fresh geyser hurts in the test above, so one
    // that still spouted would be caught.
    EXPECT_FALSE(game.waitUntil([&] { return geyser->height > 0; }, 400));
}

TEST_F(Desert, TheStormRemembersHowFarInSheHasWalked) {
    game.enterTestRoom({30, 240}, {{.type = "objKarnoxDesertStorm"}});
    const auto* storm = game.world.first<objKarnoxDesertStorm>();
    game.holdFor(Key::Right, 15);
    EXPECT_EQ(storm->alp, 0);
    game.holdFor(Key::Right, 40);
    game.holdFor(Key::Up, 10);
    game.holdFor(Key::Left, 10);
    // Of the 40 steps right and 10 back left, 29 count, which makes 0.1885. The tolerance is just
    // over one step of 0.0065, so being two steps out fails, and so would counting the 10 frames
    // of walking up.
    EXPECT_NEAR(storm->alp, 29 * 0.0065, 0.007);
}

TEST_F(Desert, TheCactusGagHoldsHerUntilItIsOverAndHappensOnce) {
    enter("rmDCliffside", StoryEvent::brothersMet, {300, 80});
    ASSERT_TRUE(Walker(game).face("objSexyCactus"));
    game.holdFor(Key::Z, 1);
    // The gag lasts to an exact frame: after 102 she is still held and its music plays, and one
    // frame later she is free and the other music is back.
    game.wait(102);
    EXPECT_FALSE(game.player().canMove);
    EXPECT_TRUE(game.world.audio().playing("musNoMoreAshenturn"));
    game.wait(1);
    EXPECT_TRUE(game.player().canMove);
    EXPECT_FALSE(game.world.audio().playing("musNoMoreAshenturn"));
    EXPECT_TRUE(game.world.audio().playing("musExcessOfToxicity"));

    // The event is the same as on the first visit, so it is the gag having happened, not the story
    // moving on, that removes the cactus.
    enter("rmDCliffside", StoryEvent::brothersMet, {300, 80});
    EXPECT_EQ(game.count("objSexyCactus"), 0);
}

TEST_F(Desert, TheBoatMovesOnlyWhileAnArrowIsHeld) {
    enter("rmDDownfall", StoryEvent::hotDogStand);
    const auto& boat = *game.world.first<objBoat>();
    for (const auto& [key, way] : {std::pair(Key::Right, 1), {Key::Left, -1}}) {
        const double before = boat.x;
        game.holdFor(key, 5);
        const double released = boat.x;
        // Five frames at 4 px make 20. Multiplying by way turns the leftward -20 into 20 too, so
        // one check serves both directions.
        EXPECT_EQ((released - before) * way, 20) << "it steers at 4 px a frame";
        game.wait(10);
        EXPECT_EQ(boat.x, released) << "it stops when the arrow is let go";
    }
}

} // namespace
} // namespace corvie
