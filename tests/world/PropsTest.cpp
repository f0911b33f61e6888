#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

/// What stands in her way in the ruins, the old town, the desert and Karnox: she walks up to it and no further.
TEST(Props, TheSolidOnesStopHerWalk) {
    Harness game;
    game.newGame();
    for (const std::string prop : {"objPillar", "objSign1", "objBench", "objStall", "objTelescope", "objLumibugNPC",
                                   "objLargeCactus", "objWelcomeSign", "objBearNPC", "objSpindraDoor"}) {
        SCOPED_TRACE(prop);
        game.enterTestRoom({200, 240}, {{.type = prop, .position = {400, 240}}});
        const Instance& it = *game.world.first(prop);
        objMainChar& heroine = game.player();
        // Level with its mask, and 60 px short of it.
        const Box box = it.shape().bounds();
        const Box her = heroine.shape().bounds();
        heroine.moveTo({heroine.x + box.left - 60 - her.right, heroine.y + box.centre().y - her.centre().y});
        const double from = heroine.x;
        game.holdFor(Key::Right, 60);
        EXPECT_GT(heroine.x, from + 40) << "she walked";
        EXPECT_FALSE(heroine.shape().overlaps(it.shape()));
        EXPECT_LT(heroine.shape().bounds().right, box.left + 1);
    }
}

TEST(Props, TheRuinsWebsDressUpInOctoberAlone) {
    Harness game;
    game.newGame();
    for (const auto& [month, frame] : {std::pair{9, 0}, {10, 1}, {11, 0}}) {
        game.host.currentMonth = month;
        game.enterTestRoom({320, 400}, {{.type = "objSpiderWeb", .position = {320, 100}}});
        ASSERT_TRUE(game.frame().sprite("sprSpiderWeb")) << month;
        EXPECT_EQ(game.frame().sprite("sprSpiderWeb")->frame, frame) << "in month " << month;
    }
}

} // namespace
} // namespace corvie
