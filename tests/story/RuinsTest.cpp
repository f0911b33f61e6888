/*
 * Plays the first area by keys and checks what the story leaves behind in the global state, the
 * transcript and the room. Some tests chain the stretches of Ruins.h from the first room, while
 * others jump with startIn to one room and event. The rounds of a looped test share one game, so
 * what one round changes is still there in the next.
 */
#include "story/Ruins.h"

#include <gtest/gtest.h>

#include "drive/Fighter.h"
#include "menus/Inventory.h"
#include "story/Story.h"

namespace corvie {
namespace {

using namespace story;

class Ruins : public Story {
protected:
    // The new game is begun here because startIn sets only the event and the room; the rest of the
    // state comes from this call.
    Ruins() : Story([](Harness& harness) { Fighter(harness).befriend(); }) { game.newGame(); }
};

TEST_F(Ruins, TheKingBandagesHerAndLeadsHerToTheDummy) {
    game.enterRoom("rmRRHBegin", {300, 181});
    wakeAndMeetZib(play);
    EXPECT_EQ(global.armor, "Bandage");
    EXPECT_EQ(global.hp, global.hpMax);
    EXPECT_EQ(game.player().alpha, 1);

    followTheKing(play);
    EXPECT_EQ(global.event, StoryEvent::dummyLesson);
    EXPECT_EQ(global.g, 15);

    play.transcript.clear();
    play.goThrough({"rmRRHRandomRoom1", "rmRRHEntrance", "rmRRHZibmet", "rmRRHBegin", "rmRRHZibmet", "rmRRHEntrance",
                    "rmRRHRandomRoom1", "rmRRHDummy"});
    EXPECT_EQ(play.transcript, "") << "walking back replays nothing";

    // A bare Walker is used because the interruption is itself the expected result. Through play,
    // persist would see the scene through and try the same walk again until it gave up.
    EXPECT_EQ(Walker(game).leaveFor("rmRRHSpikeWay").end, Walk::End::scene);
    play.sitThrough();
    EXPECT_TRUE(play.hasRead("Back you go"));
}

TEST_F(Ruins, TheKingJudgesTheLessonByWhatBecameOfTheDummy) {
    for (const bool kills : {false, true}) {
        // The killing tactics are not put back, so the round that spares the dummy has to come
        // first.
        if (kills) play.fight = [](Harness& harness) { Fighter(harness).kill(); };
        play.transcript.clear();
        startIn("rmRRHDummy", {700, 300}, StoryEvent::dummyLesson);
        play.use("objDummyOW");
        EXPECT_EQ(play.hasRead("splendid"), kills);
        EXPECT_EQ(play.hasRead("cannot be spared"), !kills);
        EXPECT_TRUE(game.waitUntil([&] { return game.count("objBorval") == 0; }, 30));

        // Leaving and returning shows whether the room still holds the dummy, and not merely
        // whether it vanished after the battle.
        play.goThrough({"rmRRHSpikeWay", "rmRRHDummy"});
        EXPECT_EQ(game.count("objDummyOW"), kills ? 0 : 1);
    }
}

TEST_F(Ruins, SheGetsFromTheFlowerBedToTheTownsGateAndBack) {
    // The month has to be set before crossTheDarkRooms tries the October door, as the visit behind
    // it is part of what is checked.
    game.host.currentMonth = 10;
    game.enterRoom("rmRRHBegin", {300, 181});
    for (const auto stretch : {wakeAndMeetZib, followTheKing, passTheKingsLessons, crossTheDarkRooms}) stretch(play);
    EXPECT_EQ(global.event, StoryEvent::thrownOverSpikes);
    EXPECT_TRUE(global.spookyWas);
    // The flag stands while the last candy is still to be had, so false means that she took it.
    EXPECT_FALSE(global.candy);

    play.transcript.clear();
    play.goThrough({"rmRRHSafeZone", "rmRRHDarkRooms1", "rmRRHSavePoint2", "rmRRHSpikeWay", "rmRRHDummy"});
    EXPECT_EQ(play.transcript, "");
}

TEST_F(Ruins, SheIsThrownClearOfTheSpikesAndTheKingLeaves) {
    startIn("rmRRHSpikeWay", {80, 320}, StoryEvent::dummyFought);
    std::vector<std::string> hisPoses; // from the lift on, each change of his sprite
    // Frames before the first carrying pose are dropped, and a pose is added only when it differs
    // from the last one. Carry, Carry, Right, Right, Up is thus kept as Carry, Right, Up.
    game.afterFrame = [&] {
        for (const DrawnSprite& drawn : game.frame().sprites) {
            if (drawn.by != "objBorval") continue;
            if (hisPoses.empty() && drawn.name != "sprBorvalRightCarry") continue;
            if (hisPoses.empty() || hisPoses.back() != drawn.name) hisPoses.push_back(drawn.name);
        }
    };
    play.walkTo({560, 320});
    EXPECT_EQ(global.event, StoryEvent::thrownOverSpikes);
    EXPECT_EQ(global.hp, global.hpMax);
    EXPECT_TRUE(game.waitUntil([&] { return game.count("objBorval") == 0; }, 60));
    // The hook refers to the local hisPoses and must not run once this test's body has ended.
    game.afterFrame = nullptr;
    EXPECT_EQ(hisPoses, (std::vector<std::string>{"sprBorvalRightCarry", "sprBorvalRight", "sprBorvalUp"}))
        << "he carries her east, stands facing the way he threw her, and goes up";
}

TEST_F(Ruins, APillarWithinTheKingsHeightIsDrawnBehindHim) {
    constexpr Point him{320, 200};
    // The first two pillars share his x, with a y 60 more and 40 less than his, and get -2 and 1.
    // The third is 200 to the side and has -260, its own y negated.
    const std::pair<Point, double> cases[] = {{{320, 260}, -2}, {{320, 160}, 1}, {{520, 260}, -260}};
    for (const auto& [pillar, depth] : cases) {
        // Older than he is, so that he sorts it after it has sorted itself.
        game.enterTestRoom({100, 400},
                           {{.type = "objPillar", .position = pillar}, {.type = "objBorval", .position = him}});
        game.wait(1);
        EXPECT_EQ(game.world.first("objPillar")->depth, depth) << describe(pillar);
    }
}

TEST_F(Ruins, WakingIsShorterAfterAReset) {
    for (const auto& [resets, frames] : {std::pair{0, 664}, {1, 171}}) {
        global.reset = resets;
        startIn("rmRRHBegin", {300, 181}, StoryEvent::asleep);
        // Checking one frame early pins the moment exactly: without a reset she is still absent
        // after 663 frames and present after 664.
        game.wait(frames - 1);
        EXPECT_EQ(game.count("objMainChar"), 0);
        game.wait(1);
        EXPECT_EQ(game.count("objMainChar"), 1);
        EXPECT_EQ(global.event, StoryEvent::awake);
    }
}

TEST_F(Ruins, TheKidsDanceAwayForGoodUnlessSheFrightensThem) {
    // The genocide round comes first because it leaves the kids in place. After the pacifist round
    // they would be gone for the other one too.
    for (const Route route : {Route::genocide, Route::pacifist}) {
        global.route = route;
        startIn("rmRRHOctoberRoom", {320, 400}, StoryEvent::thrownOverSpikes);
        play.use("objSkidAndPump");
        play.goThrough({"rmRRHSafeZone"});
        startIn("rmRRHOctoberRoom", {320, 400}, StoryEvent::thrownOverSpikes);
        EXPECT_EQ(game.count("objSkidAndPump"), route == Route::genocide ? 1 : 0);
    }
}

TEST_F(Ruins, TheLastCandyWaitsUntilSheWantsItAndHasRoom) {
    startIn("rmRRHCandyRoom", {80, 320}, StoryEvent::thrownOverSpikes);
    play.use("objCandies", {Answer::right});
    EXPECT_TRUE(global.candy);

    // With each slot taken, the left answer that use gives by default cannot be fulfilled, so the
    // candy has to stay. Removing one item below makes the same answer succeed.
    global.item.fill("Chocolate");
    play.use("objCandies");
    EXPECT_TRUE(play.hasRead("Your inventory is full."));
    EXPECT_TRUE(global.candy);

    removeItem(global.item, 0);
    play.use("objCandies");
    EXPECT_TRUE(carries("Monster Candy"));
    play.use("objCandies");
    EXPECT_TRUE(play.hasRead("No candies left."));
}

} // namespace
} // namespace corvie
