#include "drive/Foresight.h"

#include <gtest/gtest.h>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/Soul.h"
#include "state/GlobalState.h"
#include "support/Arena.h"

namespace corvie {
namespace {

/// Crosses the whole height of the box from left to right, faster than the soul can run and too wide to slip through.
class Sweep final : public Bullet {
    void create() override {
        area = Box{-15, -200, 15, 200};
        hspeed = 10;
    }
};

/// An enemy turn of two sweeps, the second 30 frames behind the first: a soul that waits for it is hurt again.
struct Sweeps : Arena {
    int hits = 0;

    Sweeps() {
        game.world.types().add<Sweep>("Sweep");
        meet(enemy::pondrel);
        fight()->box().narrow();
        game.world.make<objSoul>(fight()->boxCentre());
        game.wait(40);
        for (const double behind : {0, 300}) game.world.make<Sweep>(fight()->boxCentre() - Point{130 + behind, 0});
        fight()->beginAttack(80);
        game.afterFrame = [this] {
            if (global.hp < global.hpMax) ++hits;
            global.hp = global.hpMax;
        };
    }
};

TEST(Foresight, MeetsTheNextSweepWhileTheFirstHitStillShieldsTheSoul) {
    Foresight::Plan plan;
    {
        Sweeps sweeps;
        const Foresight foresight(sweeps.game);
        EXPECT_FALSE(foresight.untouched());
        EXPECT_LT(foresight.widestMargin(), 0);
        plan = foresight.leastHurt();
    }
    EXPECT_EQ(plan.hits, 1);
    Sweeps played;
    run(played.game, plan.course);
    EXPECT_EQ(played.hits, 1);
    Sweeps idle;
    run(idle.game, Course(plan.course.size()));
    EXPECT_EQ(idle.hits, 2);
}

} // namespace
} // namespace corvie
