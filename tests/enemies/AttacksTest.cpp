#include <gtest/gtest.h>

#include "battle/Bullet.h"
#include "support/Arena.h"

namespace corvie {
namespace {

struct Tempo {
    int bets;
    int windUp;   ///< frames from a fist's making to its throw
    double speed; ///< of the thrown fist
    int next;     ///< frames from the throw to the next fist
};

// Each bet makes the fists quicker, until the fourth leaves Eyvo slower than it started.
constexpr Tempo tempos[] = {
    {0, 30 + 20, 7, 30}, {1, 30 + 15, 10, 20}, {2, 30 + 10, 12, 10},
    {3, 30 + 7, 15, 7},  {4, 30 + 25, 6, 35},  {5, 30 + 25, 6, 35},
};

TEST(Eyvo, EachBetChangesHowSoonAndHowFastItsFistsFly) {
    for (const Tempo& tempo : tempos) {
        Arena arena;
        arena.game.afterFrame = [] { global.hp = global.hpMax; };
        arena.fighter.dodges = false;
        arena.meet(enemy::eyvo);
        for (int bet = 0; bet < tempo.bets; ++bet) arena.fighter.act(1);

        int frame = 0;
        int made = -1;
        int thrown = -1;
        int madeNext = -1;
        double speed = 0;
        arena.game.afterFrame = [&] {
            global.hp = global.hpMax;
            ++frame;
            const auto fists = arena.game.world.all("objEyvoPunch");
            if (made < 0 && fists.size() == 1) made = frame;
            if (madeNext < 0 && fists.size() == 2) madeNext = frame;
            for (const Instance* fist : fists) {
                if (thrown < 0 && fist->speed() > 0) {
                    thrown = frame;
                    speed = fist->speed();
                }
            }
        };
        arena.fighter.act(0);
        EXPECT_EQ(thrown - made, tempo.windUp) << tempo.bets << " bets";
        EXPECT_DOUBLE_EQ(speed, tempo.speed) << tempo.bets << " bets";
        EXPECT_EQ(madeNext - thrown, tempo.next) << tempo.bets << " bets";
    }
}

TEST(Houndel, OnTheGenocideRouteHeCannotLiftTheAxe) {
    Arena arena;
    arena.fighter.dodges = false;
    global.route = Route::genocide;
    arena.meet(enemy::houndel, 2);
    int attacks = 0;
    arena.game.afterFrame = [&] { attacks += arena.game.world.exists<AttackObject>() ? 1 : 0; };
    for (int turn = 0; turn < 3; ++turn) arena.fighter.act(0);
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(global.hp, global.hpMax);
}

} // namespace
} // namespace corvie
