#include <gtest/gtest.h>

#include "support/Arena.h"

namespace corvie {
namespace {

constexpr int pondrel = 1;

class BattleTest : public testing::Test, public Arena {};

TEST_F(BattleTest, AKillPaysCountsAndEndsThePacifistRoute) {
    global.expp = 9;
    meet(pondrel);
    fighter.kill();
    EXPECT_EQ(global.lv, 2);
    EXPECT_GE(global.g, 20);
    EXPECT_EQ(global.kills, 1);
    EXPECT_EQ(global.area1monsters, 14);
    EXPECT_EQ(global.route, Route::neutral);
    EXPECT_TRUE(game.player().canMove);
}

TEST_F(BattleTest, SparingPaysOnlyGoldAndFleeingNothing) {
    meet(pondrel);
    fighter.flee();
    EXPECT_EQ(fight(), nullptr);
    EXPECT_EQ(global.g, 0);

    meet(pondrel);
    fighter.befriend();
    EXPECT_GE(global.g, 20);
    EXPECT_EQ(global.expp, 0);
    EXPECT_EQ(global.route, Route::pacifist);
}

TEST_F(BattleTest, TheLastKillOfTheAreaTurnsTheRouteAndThenNobodyComes) {
    global.area1monsters = 1;
    meet(pondrel);
    fighter.kill();
    EXPECT_EQ(global.route, Route::genocide);
    for (const int index : {pondrel, 4711}) {
        fighter.transcript.clear();
        meet(index);
        EXPECT_EQ(fighter.transcript, "* But nobody came.\n");
    }
}

} // namespace
} // namespace corvie
