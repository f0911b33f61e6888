/*
 * Puts the player on steam pads, ice, belts and shallow water and compares her motion with exact
 * positions and frame counts. The tests use bare pieces in small rooms, so the numbers follow from
 * the speeds of the pieces and her walk. The last test turns this round and holds the Floor search
 * to what the pieces really do to her.
 */
#include "state/Floor.h"

#include "state/Overworld.h"

namespace corvie {
namespace {

using FloorPieces = Overworld;

// Angles turn anticlockwise on a screen whose y grows downwards: 90 lands her 200 higher and 270
// lands her 160 lower. Waiting one frame less than the flight and then one more proves the exact
// frame of landing.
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

// Right stays held throughout. The second wait stops at the first frame with control, so if she
// got it back between ice and pad, x would fall short of 558.
TEST_F(FloorPieces, APadAtTheEndOfIceKeepsControlUntilSheLands) {
    game.enterTestRoom({100, 220}, {rect("ice", {130, 200, 280, 300}), pad({320, 240}, 0)});
    game.hold(Key::Right);
    ASSERT_TRUE(game.waitUntil([&] { return player().slip; }));
    ASSERT_TRUE(game.waitUntil([&] { return player().canMove; }));
    EXPECT_NEAR(player().x, 558, 1);
}

TEST_F(FloorPieces, APadWaitsForAMenuThatOpensAsSheStepsOntoIt) {
    game.enterTestRoom({270, 220}, {pad({320, 240}, 0)});
    game.holdFor(Key::Right, 1);
    game.press(Key::C);
    game.wait(30);
    ASSERT_FALSE(player().canMenu);
    game.press(Key::X);
    ASSERT_EQ(player().jumpstate, Jump::gliding);
    ASSERT_TRUE(game.waitUntil([&] { return player().canMove; }));
    EXPECT_NEAR(player().x, 558, 1);
}

TEST_F(FloorPieces, IceCannotBeSteeredOnAndLetsGoOfHerAtAWall) {
    game.enterTestRoom({100, 240}, {rect("ice", {120, 0, 400, 480}), wall({400, 0, 440, 480})});
    game.holdFor(Key::Right, 3);
    game.holdFor(Key::Up, 20);
    // She slides 6 a frame for all 23 frames, from 100 to 238, and the 20 frames of Up leave y
    // alone.
    EXPECT_EQ(player().position(), (Point{238, 240}));
    game.wait(30);
    EXPECT_EQ(player().x, 388);
    ASSERT_TRUE(player().canMove);

    game.holdFor(Key::Left, 1);
    ASSERT_TRUE(game.waitUntil([&] { return player().canMove; }, 60));
    // The slide ends only once she is clear of the ice, whose edge is at 120: 47 frames of 6 take
    // her from 388 to 106.
    EXPECT_EQ(player().x, 106);
}

TEST_F(FloorPieces, ABeltAddsToHerWalkOnItsOwnAxisAndWaitsForTheMenu) {
    const std::pair<Key, Point> cases[] = {
        {Key::Space, {4, 0}}, {Key::Right, {8, 0}}, {Key::Left, {0, 0}}, {Key::Down, {4, 6}}, {Key::C, {0, 0}}};
    game.enterTestRoom({100, 100}, {rect("beltRight", {0, 0, 640, 480})});
    // The cases run on in one room, each measured from where the last one ended. C must be last,
    // because the menu it opens stops both her and the belt.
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

TEST_F(FloorPieces, TheSearchForeseesWhatEachKeyReallyDoes) {
    const std::vector<Placement> room = {rect("ice", {100, 100, 220, 220}), wall({160, 150, 175, 165}),
                                         rect("beltRight", {240, 100, 320, 220}), wall({283, 150, 301, 171})};
    // Steps of 17 and 19 meet the edges of the pieces at varying offsets, not always at the same
    // one.
    for (double x = 81; x < 330; x += 17) {
        for (double y = 67; y < 220; y += 19) {
            game.enterTestRoom({0, 0}, room);
            std::vector<Floor::Step> steps;
            Floor(player()).findWay({x, y}, [&](const Floor::Step& step) {
                steps.push_back(step);
                return steps.size() == 4;
            });
            if (!player().placeFree({x, y})) continue;
            for (const Floor::Step& step : steps) {
                const Point arrows = step.arrows;
                player().moveTo({x, y});
                game.holdFor(arrows.x > 0   ? Key::Right
                             : arrows.x < 0 ? Key::Left
                             : arrows.y > 0 ? Key::Down
                                            : Key::Up,
                             1);
                Point reached = player().position();
                // The position is read before each wait, so what remains is the last one at which
                // she was still slipping. The frame that ends the slide is not counted.
                for (; player().slip; game.wait(1)) reached = player().position();
                ASSERT_EQ(reached, step.to) << "from " << x << ", " << y << " by " << arrows.x << ", " << arrows.y;
            }
        }
    }
}

} // namespace
} // namespace corvie
