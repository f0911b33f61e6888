#include "state/Overworld.h"

namespace corvie {
namespace {

using FloorPieces = Overworld;

TEST_F(FloorPieces, EachPadThrowsHerOverWallsToItsLanding) {
    const struct {
        double angle;
        Point landing;
        int frames;
    } cases[] = {{0, {558, 240}, 34}, {90, {320, 40}, 26}, {180, {82, 240}, 34}, {270, {320, 400}, 33}};
    for (const auto& jump : cases) {
        SCOPED_TRACE(jump.angle);
        game.enterTestRoom({260, 220}, {pad({320, 240}, jump.angle), wall({420, 0, 440, 480}), wall({180, 0, 200, 480}),
                                        wall({0, 140, 640, 160}), wall({0, 320, 640, 340})});
        game.holdFor(Key::Right, 6);
        ASSERT_TRUE(game.waitUntil([&] { return player().jumpstate == Jump::flying; }, 25));
        game.wait(jump.frames - 1);
        EXPECT_FALSE(player().canMove);
        game.wait(1);
        EXPECT_TRUE(player().canMove);
        EXPECT_LT(distance(player().position(), jump.landing), 2);
        EXPECT_FALSE(player().placeFree({430, 240})) << "the walls are solid again";
    }
}

TEST_F(FloorPieces, APadAtTheEndOfIceKeepsControlUntilSheLands) {
    game.enterTestRoom({100, 220}, {rect("ice", {130, 200, 280, 300}), pad({320, 240}, 0)});
    game.hold(Key::Right);
    ASSERT_TRUE(game.waitUntil([&] { return player().slip; }));
    ASSERT_TRUE(game.waitUntil([&] { return player().canMove; }));
    EXPECT_NEAR(player().x, 558, 1);
}

TEST_F(FloorPieces, IceCannotBeSteeredOnAndLetsGoOfHerAtAWall) {
    game.enterTestRoom({100, 240}, {rect("ice", {120, 0, 400, 480}), wall({400, 0, 440, 480})});
    game.holdFor(Key::Right, 3);
    game.holdFor(Key::Up, 20);
    EXPECT_EQ(player().position(), (Point{238, 240}));
    game.wait(30);
    EXPECT_EQ(player().x, 388);
    ASSERT_TRUE(player().canMove);

    game.holdFor(Key::Left, 1);
    ASSERT_TRUE(game.waitUntil([&] { return player().canMove; }, 60));
    EXPECT_EQ(player().x, 106);
}

TEST_F(FloorPieces, ABeltAddsToHerWalkOnItsOwnAxisAndWaitsForTheMenu) {
    const std::pair<Key, Point> cases[] = {
        {Key::Space, {4, 0}}, {Key::Right, {8, 0}}, {Key::Left, {0, 0}}, {Key::Down, {4, 6}}, {Key::C, {0, 0}}};
    game.enterTestRoom({100, 100}, {rect("beltRight", {0, 0, 640, 480})});
    for (const auto& [key, moved] : cases) {
        const Point before = player().position();
        game.holdFor(key, 1);
        EXPECT_EQ(player().position() - before, moved);
    }
}

TEST_F(FloorPieces, WaterSplashesOnlyWhileSheWalks) {
    game.enterTestRoom({100, 240}, {rect("water", {0, 0, 200, 480})});
    EXPECT_TRUE(player().water);
    EXPECT_FALSE(heard("sndWater"));
    game.holdFor(Key::Right, 8);
    EXPECT_TRUE(heard("sndWater"));
    game.holdFor(Key::Right, 15);
    EXPECT_FALSE(player().water);
}

} // namespace
} // namespace corvie
