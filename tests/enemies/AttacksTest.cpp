/*
 * Watches enemy attacks frame by frame and checks their timing, their drawing and their effect on
 * the screen. Arena supplies the battle and a fighter that takes the turns, while a callback after
 * each frame collects what a test needs. Most of these callbacks also refill her HP, so that an
 * attack can run its course against a soul that does not dodge. Observations are gathered during
 * the frames and compared once they are over.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/Soul.h"
#include "support/Arena.h"

namespace corvie {
namespace {

// What one number of bets should lead to, measured in frames between events and not from the start
// of the turn.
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
        // The bets are made under the plain refilling callback. The measuring one replaces it
        // afterwards, so fists from these earlier turns are not counted.
        for (int bet = 0; bet < tempo.bets; ++bet) arena.fighter.act(1);

        int frame = 0;
        int made = -1;
        int thrown = -1;
        int madeNext = -1;
        double speed = 0;
        // The -1 in each variable means not seen yet, so only the first frame of each event is
        // kept. Without a bet, a fist made in frame f is thrown in f + 50 and the next one is made
        // in f + 80.
        arena.game.afterFrame = [&] {
            global.hp = global.hpMax;
            ++frame;
            const auto fists = arena.game.world.all("objEyvoPunch");
            if (made < 0 && fists.size() == 1) made = frame;
            // This needs the first fist to be still there when the second is made, since it waits
            // for two at once.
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

/// A battle in which one attack is set going at once, against a soul that keeps still and cannot die.
struct OneAttack : Arena {
    // The order counts: the refill is in place before the battle starts, the soul exists for 40
    // frames while the box narrows, and only then is the starter made and the attack's time set
    // running.
    OneAttack(int enemy, const char* starter, int area = 1) {
        game.afterFrame = [] { global.hp = global.hpMax; };
        meet(enemy, area);
        fight()->box().narrow();
        game.world.make<objSoul>(fight()->boxCentre());
        game.wait(40);
        game.world.make(starter, fight()->boxCentre());
        fight()->beginAttack(300);
    }

    /// Runs that many frames, calling `look` after each.
    void watch(int frames, const std::function<void()>& look) {
        // The look comes before the refill, so a callback can still see HP lost in that frame. The
        // refill has to be repeated here because this replaces the constructor's callback.
        game.afterFrame = [look] {
            look();
            global.hp = global.hpMax;
        };
        game.wait(frames);
    }
};

TEST(Pondrel, ItsFrogCrouchesUntilItLeapsAndLeapsWithItsLegsOut) {
    OneAttack battle(enemy::pondrel, "objFrog");
    std::set<int> crouching;
    std::set<int> leaping;
    battle.watch(100, [&] {
        const Instance* frog = battle.game.world.first("objFrog");
        const DrawnSprite* drawn = battle.game.frame().sprite("sprFrog");
        // Gravity tells the two states apart: it is above zero only in a leap. Collecting frames
        // in sets shows any wrong one, however briefly it was drawn.
        if (frog && drawn) (frog->gravity > 0 ? leaping : crouching).insert(drawn->frame);
    });
    EXPECT_EQ(crouching, std::set<int>{0});
    EXPECT_EQ(leaping, std::set<int>{1});
}

TEST(Crevik, ItsRelationsFaceTheWayTheyLeap) {
    OneAttack battle(enemy::crevik, "objCrevikBug");
    int bugs = 0;
    battle.watch(100, [&] {
        for (const DrawnSprite* bug : battle.game.frame().spritesNamed("sprCrevikBug")) {
            ++bugs;
            EXPECT_LT(bug->scale.x, 0) << "it leaps up and to the left";
        }
    });
    // Without this the test would pass if no bug were ever drawn.
    EXPECT_GT(bugs, 0);
}

TEST(Eyvo, AFistFlashesRedWhileItSwellsAndFliesWhite) {
    OneAttack battle(enemy::eyvo, "objEyvoPunch");
    std::set<std::string> swelling;
    std::set<std::string> flying;
    battle.watch(150, [&] {
        for (const Instance* fist : battle.game.world.all("objEyvoPunch")) {
            for (const DrawnSprite* drawn : battle.game.frame().spritesNamed("sprEyvoPunch")) {
                // Several fists may be about in different states, so a drawing counts for a fist
                // only if it is at exactly that fist's position.
                if (drawn->at != fist->position()) continue;
                (fist->speed() > 0 ? flying : swelling).insert(describe(drawn->colour));
            }
        }
    });
    EXPECT_EQ(swelling, (std::set<std::string>{"red", "white"}));
    EXPECT_EQ(flying, std::set<std::string>{"white"});
}

TEST(Houndel, AnAxeThatChopsShakesTheScreenWhereItLands) {
    OneAttack battle(enemy::houndel, "objHoundelAx", 2);
    // Below the middle of the box, where the chops stop short of her, and the soul's own shake when hit cannot be
    // taken for theirs.
    objSoul& soul = *battle.game.world.first<objSoul>();
    // The place is 10 px above the lower edge of the box's inside.
    soul.y = battle.fight()->box().inside().bottom - 10;
    int landings = 0;
    int shaken = 0;
    bool hurt = false;
    bool falling = false;
    battle.watch(520, [&] {
        hurt = hurt || global.hp < global.hpMax;
        const Instance* axe = battle.game.world.first("objHoundelAx");
        // The exchange hands back whether the axe was falling a frame ago and stores whether it
        // falls now. It stands first so that it runs in every frame. A landing is a fall in the
        // last frame followed by a vertical speed of 0 in this one.
        if (std::exchange(falling, axe && axe->vspeed > 0) && axe && axe->vspeed == 0) ++landings;
        const Instance* guard = battle.game.world.first("objHoundelFight");
        const DrawnSprite* coat = battle.game.frame().sprite("sprHoundel");
        // The sprite is placed in screen coordinates and the guard in the room's, hence the view's
        // origin is taken off. Any difference left over is the shake.
        if (guard && coat && coat->at != guard->position() - battle.game.world.view().origin) ++shaken;
    });
    // A hit would shake the screen by itself, and then the count below would prove nothing about
    // the axe.
    ASSERT_FALSE(hurt);
    ASSERT_GT(landings, 0);
    EXPECT_GT(shaken, 0);
}

TEST(Houndel, OnTheGenocideRouteHeCannotLiftTheAxe) {
    Arena arena;
    arena.fighter.dodges = false;
    global.route = Route::genocide;
    arena.meet(enemy::houndel, 2);
    int attacks = 0;
    // Frames with an attack are counted over three whole turns. HP is not refilled here, so the
    // full HP at the end is evidence too.
    arena.game.afterFrame = [&] { attacks += arena.game.world.exists<AttackObject>() ? 1 : 0; };
    for (int turn = 0; turn < 3; ++turn) arena.fighter.act(0);
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(global.hp, global.hpMax);
}

} // namespace
} // namespace corvie
