/*
 * Checks how spikes and spike walls look, sound and sort by depth. The tests place them in a test
 * room, change their state or her danger look, let frames pass, and then read the sprites drawn,
 * the sound playing or the pixels themselves.
 */
#include "world/common/Spikes.h"

#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "platform/PixelCanvas.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

class Spikes : public testing::Test {
protected:
    Spikes() { game.newGame(); }

    /// The picture of the tile whose middle is at (320, 100).
    std::vector<std::uint32_t> tile() {
        const auto pixels = game.picture().pixels();
        std::vector<std::uint32_t> found;
        for (int y = 72; y < 120; ++y) {
            // The pixels are one long run, so row y starts at y * screenWidth; columns 300 to 339
            // are taken from it. They are copied, which lets an earlier picture be compared with a
            // later one.
            const auto row = pixels.subspan(static_cast<std::size_t>(y) * screenWidth + 300, 40);
            found.insert(found.end(), row.begin(), row.end());
        }
        return found;
    }

    Harness game;
};

TEST_F(Spikes, RaisedOrLoweredTheyWearHerDangerLook) {
    for (const bool raised : {true, false}) {
        game.enterTestRoom({320, 400});
        game.world.make<objSpikes>({320, 100}).activated = raised;
        game.wait(1);
        ASSERT_EQ(game.frame().spritesNamed("sprSpikes").size(), 1);
        EXPECT_EQ(game.frame().sprite("sprSpikes")->frame, raised ? 1 : 0);
        // Taken before the danger look begins, as the picture to compare with. It is taken anew
        // for raised and lowered, which differ in themselves.
        const auto plain = tile();
        game.world.make("objDangerIn", game.player().position());
        game.wait(11);
        ASSERT_GT(game.player().alp, 0);
        EXPECT_TRUE(tile() != plain) << (raised ? "raised" : "lowered");
        const auto drawn = game.frame().spritesNamed("sprSpikes");
        ASSERT_EQ(drawn.size(), 2);
        EXPECT_EQ(drawn[0]->frame, raised ? 1 : 0);
        EXPECT_EQ(drawn[1]->frame, 2) << "the danger look over it";
        EXPECT_EQ(drawn[1]->alpha, game.player().alp);
    }
}

TEST_F(Spikes, WallsClickOnlyWhenTheyMoveAndShowWhetherTheyBlock) {
    game.enterTestRoom({320, 400}, {{.type = "objSpikeWall", .position = {320, 100}}});
    game.wait(1);
    EXPECT_EQ(game.frame().sprite("sprSpikeWall")->frame, 1);
    // The order matters: the walls start out blocking, so the first false moves them and clicks,
    // the second changes nothing and is silent, and true moves them back.
    for (const auto& [blocked, clicks] : {std::pair{false, true}, {false, false}, {true, true}}) {
        // Clears the click of the case before, so that a playing one belongs to this call.
        game.world.audio().stopAll();
        setSpikeWalls(game.world, blocked);
        EXPECT_EQ(game.world.audio().playing("sndClick"), clicks) << "to " << blocked;
        game.wait(1);
        EXPECT_EQ(game.frame().sprite("sprSpikeWall")->frame, blocked ? 1 : 0);
    }
}

TEST_F(Spikes, ATileNeverCoversHerWhileSheStandsOnIt) {
    game.enterTestRoom({320, 400});
    auto& spikes = game.world.make<objSpikes>({320, 240});
    spikes.activated = false;
    for (double y = 200; y <= 280; y += 10) {
        game.player().moveTo({320, y});
        game.wait(1);
        if (!game.player().shape().overlaps(spikes.shape())) continue;
        // A lower depth is drawn in front, so hers must be the smaller wherever the two shapes
        // overlap.
        EXPECT_LT(game.player().depth, spikes.depth) << "at y " << y;
    }
}

} // namespace
} // namespace corvie
