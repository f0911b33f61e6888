/*
 * Plays the caves on each route and checks what is read, paid, lost and remembered. Every test
 * starts with begin, which sets the room, the story event and, where given, the route and the
 * spot, so several starts can share one test. The stretches from Caves.h then move her on, and the
 * checks read the transcript, the world and the shared global state. Ways that must stay shut are
 * tried through Walker, which reports how a walk ended.
 */
#include <gtest/gtest.h>

#include "drive/Fighter.h"
#include "menus/Inventory.h"
#include "story/Caves.h"
#include "story/Story.h"
#include "world/karnox/Boat.h"

namespace corvie::story {
namespace {

class CavesStory : public Story {
protected:
    // The tactic asks for the route when a battle is fought, not when the fixture is built, so one
    // fixture serves tests that change route between starts.
    CavesStory()
        : Story([](Harness& it) { global.genocide() ? Fighter(it).kill() : Fighter(it).befriend(); },
                {.spawn = {80, 240}, .sitThrough = true}) {}
};

TEST_F(CavesStory, EachRouteGetsThroughAndWalkingBackReplaysNothing) {
    for (const Route route : {Route::pacifist, Route::neutral, Route::genocide}) {
        begin("rmDGeyserPuzzle", StoryEvent::hotDogStand, route, {560, 240});
        walkToTheFerry(play);
        rideTheFalls(play);
        EXPECT_EQ(global.event, StoryEvent::boatRidden);
        EXPECT_EQ(global.hp, 20);
        openTheBackWay(play);
        crossTheCaves(play);
        visitFritlow(play);
        EXPECT_EQ(play.hasRead("INGREDIENT"), route != Route::genocide);
        EXPECT_TRUE(global.gotGrittle[2]);
        outlastTheMachine(play);
        leaveTheCaves(play);
        EXPECT_EQ(global.event, StoryEvent::trapsBroken);
        EXPECT_TRUE(play.hasRead("PLIERS"));
        play.walkTo({1840, 320});

        // Emptied here so that the last check sees just the walk back: a scene or line that played
        // again would leave text behind.
        play.transcript.clear();
        play.goThrough({"rmDUZoltPuzzle", "rmDUFritlow", "rmDUDoubleTrouble"});
        EXPECT_EQ(play.transcript, "");
    }
}

TEST_F(CavesStory, SteeringIntoEveryRockWrecksTheBoatAndEndsTheGame) {
    begin("rmDUndergroundEntrance", StoryEvent::hotDogStand, Route::pacifist, {80, 280});
    wreckTheBoat(play);
    EXPECT_TRUE(game.world.exists("objSoulDie"));
    // The event stays where begin put it, so a wrecked boat does not count as a ride.
    EXPECT_EQ(global.event, StoryEvent::hotDogStand);
}

TEST_F(CavesStory, TheBackWayCannotBeOpenedFromAbove) {
    begin("rmDUBackway", StoryEvent::hotDogStand, Route::pacifist, {500, 40});
    // Neither the exit below nor the lever can be reached from the upper part, yet she is not
    // trapped there: the way to the entrance still works.
    EXPECT_EQ(Walker(game).leaveFor("rmDUToxinfall").end, Walk::End::noWay);
    EXPECT_EQ(Walker(game).face("objLever").end, Walk::End::noWay);
    play.goThrough({"rmDUndergroundEntrance"});
}

TEST_F(CavesStory, WarpingBackAfterTheBoatHasGoneDoesNotStrandHer) {
    begin("rmDUToxinfall", StoryEvent::boatRidden, Route::pacifist, {560, 240});
    game.holdFor(Key::M, 1);
    game.wait(5);
    ASSERT_TRUE(game.world.inRoom("rmDGorlStation"));
    // With the ride already behind her she has to get down by the back way, and the event must
    // come through the detour unchanged.
    play.goThrough({"rmDUndergroundEntrance", "rmDUBackway", "rmDUToxinfall"});
    EXPECT_EQ(global.event, StoryEvent::boatRidden);
}

TEST_F(CavesStory, RocksHurtWhoeverStandsUnderThemAndTheMachineKillsWhoeverStandsStill) {
    begin("rmDUSpikefall", StoryEvent::boatRidden);
    const Instance* shadow = game.world.first("objPierceRockFallShadow");
    ASSERT_NE(shadow, nullptr) << "no rock's shadow falls in " << game.world.room().name;
    // Her position lies above her feet, which begin 14 pixels below it, so standing 12 above the
    // shadow's position puts them just under that point.
    play.walkTo(shadow->position() - Point{0, 12});
    ASSERT_TRUE(game.waitUntil([] { return global.hp < 20; }, 120));
    // The wait ends on the first frame with less than 20, so 14 means that one hit costs 6.
    EXPECT_EQ(global.hp, 14);

    begin("rmDUZoltPuzzle", StoryEvent::boatRidden, Route::pacifist, {300, 470});
    EXPECT_EQ(Walker(game).leaveFor("rmDUFritlow").end, Walk::End::noWay);
    EXPECT_EQ(Walker(game).leaveFor("rmDUEnd").end, Walk::End::noWay);
    // She is left standing where the failed walks ended, with no key held, and has to die within
    // 600 frames.
    EXPECT_TRUE(game.waitUntil([&] { return game.world.exists("objSoulDie"); }, 600));
}

TEST_F(CavesStory, AHotDogCostsWhatTheStoryAndTheRouteSay) {
    struct Case {
        StoryEvent event;
        Route route;
        int gold;
        int left;
        std::string heard;
    };
    // The purse before and after gives the price: 30 leaves 0 and 31 leaves 1 at 30 G, while on
    // the Genocide route 149 is refused and left whole and 150 is spent. After the boat ride that
    // route gets a hot dog with an empty purse.
    const Case cases[] = {
        {StoryEvent::hotDogStand, Route::pacifist, 30, 0, "30 G EACH."},
        {StoryEvent::hotDogStand, Route::genocide, 149, 149, "enough"},
        {StoryEvent::hotDogStand, Route::genocide, 150, 0, "150 G EACH."},
        {StoryEvent::boatRidden, Route::neutral, 29, 29, "enough"},
        {StoryEvent::boatRidden, Route::neutral, 31, 1, "Leave 30G"},
        {StoryEvent::boatRidden, Route::genocide, 0, 0, "Steal one?"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.heard);
        begin("rmDGorlStation", test.event, test.route);
        global.g = test.gold;
        play.use("objGorlathStand");
        EXPECT_TRUE(play.hasRead(test.heard));
        EXPECT_EQ(global.g, test.left);
        // The expected words double as the outcome: "enough" marks the refusals, and every other
        // case must end with the hot dog in her bag.
        EXPECT_EQ(carries("Hot-Dog"), test.heard != "enough");
    }
}

} // namespace
} // namespace corvie::story
