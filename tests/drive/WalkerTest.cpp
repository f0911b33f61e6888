/*
 * Lets a Walker steer the player through small rooms and judges it by where she ends up, what it
 * cost her and what the walk's account says. The fixture builds on Overworld's game and shuts most
 * rooms in with walls, so that the placements of a test decide which ways exist. Where she stands
 * and what she has lost carry over between walks in the same room, and one test relies on that.
 */
#include "drive/Walker.h"

#include "state/Overworld.h"

namespace corvie {
namespace {

class KeyWalker : public Overworld {
protected:
    /// Walls all round, and these.
    void enterWalled(Point spawn, std::vector<Placement> others) {
        // The walls lie outside the 640 by 480 floor, 40 px thick and overlapping at the corners,
        // so they take no room from her. The list is a copy, which is why it can be added to here.
        others.insert(others.end(), {wall({-40, -40, 680, 0}), wall({-40, 480, 680, 520}), wall({-40, 0, 0, 480}),
                                     wall({640, 0, 680, 480})});
        game.enterTestRoom(spawn, std::move(others));
    }

    Walker walker{game};
};

TEST_F(KeyWalker, GetsAcrossEveryKindOfFloorUnhurt) {
    // Each room leaves a way that costs nothing, though seldom the straight one. In the first, the
    // walls leave 40 px at the bottom and then 40 px at the top; the spikes leave 60 px below
    // them.
    const std::pair<const char*, std::vector<Placement>> rooms[] = {
        {"a winding way", {wall({200, 0, 240, 440}), wall({400, 40, 440, 480})}},
        {"spikes with a gap", {rect("spikes", {300, 0, 340, 420})}},
        {"spikes on ice", {rect("ice", {200, 0, 400, 480}), rect("spikes", {300, 0, 340, 420})}},
        {"an exit in the way", {rect("objRoomTo", {300, 100, 340, 400})}},
        {"a chain of pads",
         {pad({140, 100}, 270), pad({140, 260}, 0), wall({200, 0, 320, 480}), wall({0, 160, 200, 200})}},
        {"a belt that sweeps her sideways", {rect("beltRight", {0, 120, 640, 200}), wall({100, 200, 640, 220})}},
        {"ice that needs a rock to stop at",
         {rect("ice", {120, 0, 520, 480}), wall({500, 0, 520, 300}), wall({500, 340, 520, 480}),
          wall({300, 340, 340, 380})}},
    };
    for (const auto& [what, placements] : rooms) {
        SCOPED_TRACE(what);
        enterWalled({40, 40}, placements);
        const Walk walk = walker.walkTo({600, 300});
        EXPECT_TRUE(walk) << walk;
        // The walk may end a few pixels off its goal, but by less than 9.
        EXPECT_LT(distance(player().position(), {600, 300}), 9);
        EXPECT_EQ(global.hp, 20);
    }
}

TEST_F(KeyWalker, CrossesAHazardWhereItMust) {
    enterWalled({40, 240}, {rect("spikes", {300, 0, 340, 480})});
    EXPECT_TRUE(walker.walkTo({600, 240}));
    // The spikes fill the whole height, so no detour exists. The crossing takes 4 of her 20 HP,
    // and a second hit would show.
    EXPECT_EQ(global.hp, 16);
}

TEST_F(KeyWalker, UsesTheOneThatWasMeant) {
    enterWalled({40, 240}, {rect("lever", {100, 100, 120, 120}), rect("lever", {500, 400, 520, 420})});
    // The point is 20 px left of the second lever and far from the first, and it alone tells the
    // two apart.
    EXPECT_TRUE(walker.use("lever", Point{480, 400}));
    const auto levers = game.world.all<Lever>();
    EXPECT_EQ(std::pair(levers[0]->pulled, levers[1]->pulled), std::pair(false, true));
}

/// As where she gets up in the first room: things that step before her probe see it where she was a frame ago.
TEST_F(KeyWalker, UsesAThingThatIsOlderThanSheIs) {
    enterWalled({40, 240}, {rect("lever", {300, 100, 320, 120})});
    game.world.start();
    // She and her mask are removed and she is made anew, which leaves the lever older than she is.
    // A room entered in the usual way would not give that order.
    game.world.destroyAll<objMainChar>();
    game.world.destroyAll<objMainCharMask>();
    game.world.make<objMainChar>({});
    game.wait(10);
    EXPECT_TRUE(walker.use("lever"));
    EXPECT_TRUE(game.world.first<Lever>()->pulled);
}

TEST_F(KeyWalker, LeavesByTheExitThatLeadsThere) {
    global.event = StoryEvent::zibMet;
    game.enterRoom(Room{.name = "rmRRHZibmet",
                        .height = 800,
                        .placements = {{.type = "objMainChar"},
                                       rect("objRoomTo", {280, 200, 360, 220}),
                                       rect("objRoomTo", {280, 760, 360, 780})}},
                   {320, 300});
    // The two exits share a type and differ only in where they stand, and she starts between them,
    // nearer to the upper one, so the walker has to find out which leads to the room asked for.
    EXPECT_TRUE(walker.leaveFor("rmRRHBegin"));
    EXPECT_TRUE(game.world.inRoom("rmRRHBegin"));
}

TEST_F(KeyWalker, SaysWhyItStopped) {
    enterWalled({40, 240}, {wall({300, 0, 340, 480}), rect("objGrindThing", {0, 0, 300, 480})});
    // The wall cuts the room in two, and she has not taken a step when the walk is given up. The
    // next walk therefore starts from (40, 240) as well.
    EXPECT_EQ(walker.walkTo({600, 240}).account, "there is no way to (600, 240) in rmTest at (40, 240)");
    global.grindTimer = 290;
    // With the timer set to 290 the battle comes during the walk, after 66 px, and the account
    // gives the place where she was stopped.
    EXPECT_EQ(walker.walkTo({280, 240}).account, "a battle takes control in rmTest at (106, 240)");
}

} // namespace
} // namespace corvie
