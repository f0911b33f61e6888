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
        const auto plain = tile();
        game.world.make("objDangerIn", game.player().position());
        game.wait(11);
        ASSERT_GT(game.player().alp, 0);
        EXPECT_TRUE(tile() != plain) << (raised ? "raised" : "lowered");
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
        EXPECT_LT(game.player().depth, spikes.depth) << "at y " << y;
    }
}

} // namespace
} // namespace corvie
