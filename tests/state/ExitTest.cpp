/*
 * Moves the player between rooms by marker, white fade, warp key and door, and checks when the
 * change comes, where she arrives and what state goes with her. Most tests build a small room, run
 * the game frame by frame and read the result from the world, the player and the shared global
 * state. Two tests also walk the rows of the exit table itself. The event and route in global
 * decide which ways are open, so tests that depend on them set them first, and enterAs gives a
 * made-up room the name under which the table knows it.
 */
#include "state/ExitTable.h"

#include <algorithm>

#include "runtime/Math.h"
#include "state/Overworld.h"

namespace corvie {
namespace {

using Exits = Overworld;

// The waits of ten frames and then one pin down the moment of the change: the old room still
// stands after the tenth, and the eleventh brings the new one.
TEST_F(Exits, AMarkerTakesHerToTheNextRoomFacingTheWaySheWalked) {
    global.event = StoryEvent::zibMet;
    enterAs("rmRRHZibmet", {320, 700}, {rect("objRoomTo", {280, 760, 360, 780})});
    // What the fades drew over the screen, frame by frame: who, and how dark.
    std::vector<std::pair<std::string, double>> covers;
    game.afterFrame = [&] {
        for (const DrawnShape& shape : game.frame().shapes) {
            if (shape.kind != DrawnShape::Kind::cover) continue;
            EXPECT_EQ(shape.colour, colours::black) << shape.by;
            covers.emplace_back(shape.by, shape.alpha);
        }
    };
    game.hold(Key::Down);
    ASSERT_TRUE(game.waitUntil([&] { return !player().canMove; }, 10));
    game.release(Key::Down);
    game.wait(10);
    EXPECT_TRUE(game.world.inRoom("rmRRHZibmet"));
    game.wait(1);
    EXPECT_TRUE(game.world.inRoom("rmRRHBegin"));
    EXPECT_EQ(player().position(), (Point{1240, 260}));
    EXPECT_EQ(global.dir, Facing::down);
    EXPECT_EQ(game.count("objRoomIntro"), 1);
    game.wait(12);
    EXPECT_EQ(game.count("objRoomIntro"), 0);
    EXPECT_TRUE(player().canMove);

    // The screen goes dark as she leaves and lightens again as she arrives.
    const auto by = [&](const char* fade) {
        // The shapes were recorded in frame order, so the filtered list is one fade's darkness
        // over time, and a sorted list means that it never turned back.
        std::vector<double> alphas;
        for (const auto& [who, alpha] : covers) {
            if (who == fade) alphas.push_back(alpha);
        }
        return alphas;
    };
    const std::vector<double> leaving = by("objRoomOutro");
    const std::vector<double> arriving = by("objRoomIntro");
    // An empty list would count as sorted, and back() and front() need at least one element, so
    // the lengths are asserted first.
    ASSERT_GE(leaving.size(), 5U);
    ASSERT_GE(arriving.size(), 5U);
    EXPECT_TRUE(std::ranges::is_sorted(leaving)) << "darkening";
    EXPECT_TRUE(std::ranges::is_sorted(arriving, std::greater<>())) << "lightening";
    EXPECT_GT(leaving.back(), 0.9);
    EXPECT_GT(arriving.front(), 0.8);
}

// The rmDTBegin rows vary either the place or the event. At (1120, 250) supperOffered finds no
// exit, while atTheTable leads to rmDTSpindras. An empty target stands for the null that findExit
// returns when nothing matches.
TEST_F(Exits, TheLastEntryThatMatchesWins) {
    const struct {
        const char* room;
        Point place;
        StoryEvent event;
        std::string_view target;
    } cases[] = {
        {"rmDUndergroundEntrance", {420, 450}, StoryEvent::boatRidden, "rmDUBackway"},
        {"rmDUndergroundEntrance", {520, 450}, StoryEvent::hotDogStand, "rmDDownfall"},
        {"rmDTBegin", {80, 320}, StoryEvent::toTheDiner, "rmDTSpindras"},
        {"rmDTBegin", {1620, 40}, StoryEvent::toTheDiner, "rmDTUpper"},
        {"rmDTBegin", {1120, 250}, StoryEvent::supperOffered, ""},
        {"rmDTBegin", {1120, 250}, StoryEvent::atTheTable, "rmDTSpindras"},
        {"rmDDownfall", {-80, 0}, StoryEvent::hotDogStand, ""}, // without the boat
    };
    for (const auto& exit : cases) {
        enterAs(exit.room, exit.place);
        global.event = exit.event;
        const Exit* found = findExit(game.world, player().shape());
        // The row's index comes from its address, which works only because the loop binds a
        // reference to the array's own element and not to a copy.
        EXPECT_EQ(found ? found->target : "", exit.target) << "case " << &exit - cases;
    }
    // Both names in each entry must be known to the assets, so a misspelt room fails here and not
    // when she first walks there.
    for (const Exit& exit : exitTable()) {
        EXPECT_TRUE(game.assets.roomNumber(exit.room) && game.assets.roomNumber(exit.target)) << exit.room;
    }
}

TEST_F(Exits, EachWayArrivesWhereTheWayBackLeaves) {
    // The hole under the boat's launch drops her at the far end of the backway, and its ladder comes up beside it.
    const std::pair<std::string_view, std::string_view> elsewhere[] = {{"rmDUndergroundEntrance", "rmDUBackway"},
                                                                       {"rmDUBackway", "rmDUndergroundEntrance"}};
    int checked = 0;
    for (const Exit& exit : exitTable()) {
        if (std::ranges::find(elsewhere, std::pair(exit.room, exit.target)) != std::end(elsewhere)) continue;
        bool wayBack = false;
        bool arrivesThere = false;
        for (const Exit& back : exitTable()) {
            if (back.room != exit.target || back.target != exit.room || !back.circle) continue;
            wayBack = true;
            // Several entries can lead back between the same two rooms, so one circle that holds
            // the arrival point is enough. A point exactly on the rim counts as inside.
            arrivesThere = arrivesThere || distance(exit.spawn, back.circle->centre) <= back.circle->radius;
        }
        if (!wayBack) continue; // the boat's rides
        ++checked;
        EXPECT_TRUE(arrivesThere) << exit.room << " to " << exit.target << " at " << exit.spawn.x << ", "
                                  << exit.spawn.y;
    }
    // Exactly four entries may go unchecked, whether listed above or lacking a way back with a
    // circle. Adding another one-way exit means changing this number.
    EXPECT_EQ(checked, std::ssize(exitTable()) - 4);
}

TEST_F(Exits, AMarkerThatLeadsNowhereFiresAgainOnlyOnceSheHasLeftIt) {
    game.enterTestRoom({320, 240}, {rect("objRoomTo", {330, 200, 350, 280})});
    // Thirty frames without a fade show that a marker with no exit behind it does not keep trying.
    // Walking off to the left and back then gives one attempt, not one for each frame of contact.
    game.wait(30);
    EXPECT_TRUE(player().canMove);
    EXPECT_EQ(game.count("objRoomOutro"), 0);
    game.holdFor(Key::Left, 6);
    game.holdFor(Key::Right, 6);
    EXPECT_EQ(game.count("objRoomOutro"), 1);
}

TEST_F(Exits, TheWhiteFadesLeadToTheNextRoomOfTheOrder) {
    enterAs("rmIntroTitleMenu", {100, 240}, {rect("objWhiteTransfer", {120, 0, 160, 480})});
    game.holdFor(Key::Right, 110);
    EXPECT_FALSE(player().canMove);
    game.wait(3);
    EXPECT_TRUE(game.world.inRoom("rmRRHBegin"));
    // The arrival point tells the two white fades apart: the marker sets fx to 120, while
    // objMoveToNextWhite below sets it to 300.
    EXPECT_EQ(std::tuple(global.fx, global.fy, global.dir), std::tuple(120, 240, Facing::down));

    global.name = "Wren";
    global.lv = 7;
    enterAs("rmIntroTitleMenu", {100, 240});
    game.world.make("objMoveToNextWhite", {});
    game.wait(111);
    // The level must hold until the room changes. It is still 7 after 111 frames, and the 112th
    // brings the new room with level 1 and only the name carried over.
    EXPECT_EQ(global.lv, 7);
    game.wait(1);
    EXPECT_TRUE(game.world.inRoom("rmRRHBegin"));
    EXPECT_EQ(std::tuple(global.name, global.lv, global.fx), std::tuple("Wren", 1, 300));
}

TEST_F(Exits, TheWarpKeyPutsHerOnlyWhereSheCouldHaveWalked) {
    game.assets.addRoom(
        {.name = "rmDGorlStation", .placements = {{.type = "objMainChar"}, wall({300, -99, 400, 600})}});
    // The wall covers x from 300 to 400. A spawn at 200 is kept, 350 lies inside the wall, and 500
    // and 2480 lie beyond it, so those three fall back to (80, 240).
    const std::pair<Point, Point> cases[] = {
        {{200, 100}, {200, 100}}, {{350, 100}, {80, 240}}, {{500, 100}, {80, 240}}, {{2480, 320}, {80, 240}}};
    for (const auto& [spawn, arrival] : cases) {
        game.enterTestRoom(spawn);
        game.holdFor(Key::M, 1);
        EXPECT_TRUE(player().spookydance);
        game.wait(2);
        EXPECT_TRUE(game.world.inRoom("rmDGorlStation"));
        EXPECT_EQ(player().position(), arrival);
    }

    global.route = Route::genocide;
    game.enterTestRoom();
    game.holdFor(Key::M, 5);
    EXPECT_TRUE(game.world.inRoom("rmTest"));
}

TEST_F(Exits, OnTheGenocideRouteADoorTakesThePlaceOfTheDinersMarkerAlone) {
    // The type is registered only if the world does not have it yet, so the test works with or
    // without a definition of the door.
    if (!game.world.types().find("objSpindraDoor")) addHotspot(game.world.types(), "objSpindraDoor");
    for (const Route route : {Route::neutral, Route::genocide}) {
        // The route has to be set before the room is entered, because the swap is already done
        // when enterAs returns.
        global.route = route;
        enterAs("rmDTBegin", {80, 320},
                {rect("objRoomTo", {1100, 200, 1140, 220}), rect("objRoomTo", {0, 280, 20, 360})});
        EXPECT_EQ(game.count("objSpindraDoor"), global.genocide() ? 1 : 0);
        EXPECT_EQ(game.count("objRoomTo"), global.genocide() ? 1 : 2);
    }
}

TEST_F(Exits, DoorsOpenOnTheirConditionsAndOtherwiseSaySo) {
    const std::pair<const char*, std::function<void()>> doors[] = {
        {"objOctoberDoor", [&] { game.host.currentMonth = 10; }},
        {"objAlleyDoor", [] { global.item[7] = "Alley Key"; }},
        {"objBorvalRoom", [] { global.borvalKey = true; }},
        {"objBasementDoor", [] { global.basementKey = true; }},
    };
    global.dir = Facing::up;
    global.event = StoryEvent::zibLeadsThrough;
    for (const auto& [door, unlock] : doors) {
        // Locked comes first because unlock() is never undone: once the key or month is set, it
        // stays set for the rest of the test.
        for (const bool unlocked : {false, true}) {
            SCOPED_TRACE(door);
            if (unlocked) unlock();
            game.enterTestRoom({320, 240}, {{.type = door, .position = {320, 254}}});
            game.listen();
            game.holdFor(Key::Z, 1);
            EXPECT_EQ(game.hasStarted("sndDoorOpen"), unlocked);
            EXPECT_EQ(game.count("objGLOBALDIALOGUE"), unlocked ? 0 : 1);
            EXPECT_EQ(game.count("objRoomOutro"), unlocked ? 1 : 0);
            EXPECT_EQ(game.world.first(door)->frame, unlocked ? 1 : 0);
            // The basement door moves the story on even while it is locked. The event is set only
            // once, before the loop, so this door has to stay last or the rows after it would see
            // houseOpen.
            EXPECT_EQ(global.event,
                      door == std::string("objBasementDoor") ? StoryEvent::houseOpen : StoryEvent::zibLeadsThrough);
        }
    }
}

} // namespace
} // namespace corvie
