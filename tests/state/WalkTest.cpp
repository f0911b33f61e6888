/*
 * Puts the player in a test room, holds keys or sets her speed, and compares her position, facing
 * and drawn sprite after a counted number of frames. Harness supplies the room, the input and the
 * drawn frame, while her facing is kept in the shared global state. Coordinates grow to the right
 * and down, so a step up is negative, and a free step is six pixels along each axis that a key
 * drives.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/Harness.h"
#include "state/ArmorOverlay.h"

namespace corvie {
namespace {

Placement wall(const Box& box) {
    return {.type = "objSolid", .area = box};
}

TEST(Walking, KeysWallsAndFacing) {
    using enum Key;
    using enum Facing;
    // She starts at (320, 240) with her feet from (308, 254) to (332, 270), and walks for one frame.
    const struct {
        const char* what;
        std::vector<Key> keys;
        Facing before;
        Box wall;
        Point moved;
        Facing after;
    } cases[] = {
        {"up beats down", {Up, Down}, left, {}, {0, -6}, up},
        {"but not under a wall", {Up, Down}, left, {0, 0, 640, 254}, {0, 6}, down},
        {"left beats right", {Left, Right}, up, {}, {-6, 0}, left},
        {"left, right and down", {Left, Right, Down}, up, {}, {-6, 6}, down},
        {"a diagonal turns her round", {Right, Down}, left, {}, {6, 6}, right},
        {"or keeps her facing", {Right, Down}, down, {}, {6, 6}, down},
        {"she turns to a wall above", {Up}, down, {0, 0, 640, 254}, {0, 0}, up},
        {"she stops flush", {Right}, down, {336, 0, 400, 480}, {4, 0}, right},
        {"she slides along a wall", {Right, Down}, down, {335, 0, 400, 480}, {3, 6}, down},
        {"a corner ahead lets her go on down", {Right, Down}, down, {332, 270, 400, 480}, {0, 6}, down},
    };
    // Feet and wall edges give the short steps: a wall from x 336 leaves 4 pixels beside feet that
    // end at 332, and one from 335 leaves 3. The corner at (332, 270) blocks neither straight
    // step, but both together would overlap it, so she keeps the step down and loses the one to
    // the right.
    for (const auto& walk : cases) {
        SCOPED_TRACE(walk.what);
        Harness game;
        game.enterTestRoom({320, 240}, {wall(walk.wall)});
        global.dir = walk.before;
        for (const Key key : walk.keys) game.hold(key);
        game.wait(1);
        EXPECT_EQ(game.player().x - 320, walk.moved.x);
        EXPECT_EQ(game.player().y - 240, walk.moved.y);
        EXPECT_EQ(global.dir, walk.after);
        const DrawnSprite* her = game.frame().sprite("spr_Corvie_" + facingDigit(walk.after));
        ASSERT_NE(her, nullptr) << "she is drawn facing the way she faces\n" << game.frame().listing();
        EXPECT_EQ(her->by, "objMainChar");
    }
}

TEST(Walking, SheStepsThroughHerFramesAsSheWalksAndStandsOnTheFirst) {
    Harness game;
    game.enterTestRoom();
    std::set<int> frames;
    game.afterFrame = [&] {
        if (const DrawnSprite* her = game.frame().sprite("spr_Corvie_" + facingDigit(Facing::right))) {
            frames.insert(her->frame);
        }
    };
    game.holdFor(Key::Right, 30);
    EXPECT_GE(frames.size(), 3U) << "walking";
    game.afterFrame = {};
    game.wait(2);
    const DrawnSprite* her = game.frame().sprite("spr_Corvie_" + facingDigit(Facing::right));
    ASSERT_NE(her, nullptr);
    EXPECT_EQ(her->frame, 0) << "standing";
}

TEST(Walking, ControlComesBackOnTheFrameThatWasAskedFor) {
    Harness game;
    game.hold(Key::Right);
    game.enterTestRoom({100, 100});
    EXPECT_EQ(game.player().x, 106) << "a new player takes her first step in her tenth frame";

    game.player().freeze();
    // Two frames pass without a step, and the third both gives control back and moves her, since
    // Right is still held.
    game.player().freeIn(3);
    game.wait(2);
    EXPECT_EQ(game.player().x, 106);
    game.wait(1);
    EXPECT_EQ(game.player().x, 112);
}

TEST(Walking, ASceneMovesHerButNotIntoAWall) {
    Harness game;
    game.enterTestRoom({320, 240}, {wall({0, 0, 640, 230})});
    objMainChar& player = game.player();
    player.freeze();
    player.gameplayOnly = false;
    player.yspeed = -5;
    game.wait(2);
    // Speed set by a scene is not trimmed to fit as a walking step is. She rises by 5 from 240 to
    // 220, where her feet begin at 234; one more step would put them at 229, past the wall's edge
    // at 230, so she stays 4 pixels short of it.
    EXPECT_EQ(player.y, 230);
    game.wait(10);
    EXPECT_EQ(player.y, 220);
}

} // namespace
} // namespace corvie
