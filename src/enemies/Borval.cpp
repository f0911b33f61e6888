// Borval: the king, who fights without a word and tries not to look at her. Zib keeps her alive from the wings.

#include "enemies/Borval.h"

#include "battle/Bullet.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "state/GlobalState.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

// Act numbers count from 1 in the order of `acts` in row(): calling() first, begging() second.
// Reorder both together.
constexpr int attention = 1;
constexpr int beg = 2;
constexpr int callsNeeded = 5;
constexpr int pleasNeeded = 7;

/// Goes round the hand of the possessed king.
class objCirclingFire final : public BattleObject {
    // The centre is the one that objBorvalFight::start() places the flames around: its offsets lie
    // 90, 50 and 50 pixels from it. Without a king the flame stays where it is.
    void step() override {
        if (const auto* king = world().first<objBorvalFight>()) orbit(king->position() + Point{125, -20}, 5);
    }
};

class objZibFlakeHeal final : public AttackObject {
    // Aims once, at where the soul is now; the flake does not follow it afterwards.
    void create() override {
        blend = colours::green;
        moveToward(soulPosition(), 0.75);
    }

    void collide() override {
        const Instance* hitBox = world().first("objSoulMask");
        if (!hitBox || !touches(*hitBox)) return;
        audio().play("sndHeal");
        // Capped at the maximum, so 19 of 20 becomes 20. Destroying the flake right after makes it
        // heal only once.
        global.hp = std::min(global.hp + 2, global.hpMax);
        destroy();
    }
};

class objZibHealer final : public BattleObject {
    enum Timer { toss = 0 };

    void create() override { setTimer(toss, 150); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case toss:
                // Set again before the state is checked, so the timer keeps running through the
                // other phases of the fight. Below the return, it would stop for good the first
                // time it ran out outside fightBack.
                setTimer(toss, 150);
                if (fight().gact != BattleState::fightBack) return;
                const double along = chance().real(-120, 120);
                // Starts 120 below or 120 to the right of the box's centre, anywhere from -120 to
                // 120 along that side.
                world().make<objZibFlakeHeal>(boxCentre() + chance().pick({Point{along, 120}, Point{120, along}}));
                break;
        }
    }
};

// One entry for each stage from stageOf(). Stage 5, the last, needs five counted calls, which is
// also when listening() becomes true.
Act calling() {
    return {
        {.label = "* Attention", .text = "* You try to catch the king's eye.\n* It is fixed on the wall above you."},
        {.text = "* You jump up and down.\n* Your boots stay where they were.\n* So does his gaze."},
        {.text = "* You wave with both arms.\n* One ear turns your way. He turns\n  it back."},
        {.text = "* You scream his name.\n* He glares at the air beside you,\n  and the fire keeps coming."},
        {.text = "* You scream until your voice cracks.\n* It sounds like any child's.\n* Borval looks down."},
        {.text = "* He's looking at you."},
    };
}

// Entry 0 is for a king who isn't listening. Once he is, stageOf() adds 1, so 0 to 6 counted pleas
// select entries 1 to 7, the last being the hug. Adding or removing an entry means changing
// pleasNeeded too.
Act begging() {
    return {
        {.label = "* Beg", .text = "* You beg Borval to stop.\n* He is taking care not to hear."},
        {.text = "* You beg Borval to stop.\n* Something's resonating."},
        {.text = "* You tell him there are things you\n  love. Rain. Toast. A certain crow."},
        {.text = "* You tell him that somebody is out\n  with a lantern, calling for you."},
        {.text = "* You tell him you have to go home.\n* You only said you'd be an hour."},
        {.text = "* You tell him you have a family.\n* . . ."},
        {.text = "* (That seems to have gone in.)\n* (You feel your WILL changing.)\n* (BEG became HUG.)"},
        {.label = "* Hug",
         .text = "* You shut your eyes and run through\n  the wall of fire.\n* You hug as much of him as you can."},
    };
}

class Borval final : public Enemy {
    EnemyRow row() const override {
        EnemyRow row{
            .name = "* Borval",
            .hp = 100,
            .attack = 17,
            .defence = 11,
            .storyFigure = true,
            .yieldsWhenWeak = false,
            .music = "musFireFighter",
            .onStage = false,
            .tint = borvalTint,
            .body = "objBorvalFight",
            .bodyY = 120,
            .intro = "* The king stands between you and\n  the door.",
            .check = "* King of whatever is left.\n* Finds it easier if he doesn't look.",
            .acts = {calling(), begging()},
            .regular = {"* Borval shifts his grip on the axe.", "* It smells of singed wool and\n  cold tea.",
                        "* The fire throws his antlers across\n  the whole ceiling."},
            .scared = {"* Borval's breath whistles.", "* The circlet has slipped. He lets it.",
                       "* The axe is holding him up now."},
            .speech = {"...", "...."},
            .hurt = {"..."},
            .keepsSpeech = true,
        };
        // On this route he has 120 HP and 20 defence instead of 100 and 11, and no acts, so
        // calling and begging are not offered.
        if (global.genocide()) {
            row.hp = 120;
            row.defence = 20;
            row.check = "* Not all of that is him.\n* It will die just the same.";
            row.acts.clear();
        }
        return row;
    }

    void enter() override {
        if (auto* player = world().first<objMainChar>()) player->x = 320;
        Enemy::enter();
        // Its position doesn't matter, as it places its flakes around the box's centre.
        world().make<objZibHealer>({});
    }

    void step() override {
        // The possessed head is set in objBorvalFight::start() and must not be replaced here.
        if (global.genocide()) return;
        const int pleas = fight().uses(beg);
        // Troubled at exactly four counted pleas, weeping from the fifth on.
        if (pleas >= 4) body().headim = pleas == 4 ? objBorvalFight::troubled : objBorvalFight::weeping;
    }

    // Pleas made before he listens are not counted: three early ones and then five calls still
    // leave all seven pleas to make.
    bool counts(int act) const override { return act != beg || listening(); }

    int stageOf(int act) const override { return fight().uses(act) + (act == beg && listening() ? 1 : 0); }

    // Seven counted pleas end the fight without a kill: it is torn down and objDarkAfterBorval
    // takes over. Until then the usual script runs.
    void script() override {
        if (fight().uses(beg) < pleasNeeded) return Enemy::script();
        fight().tearDown();
        audio().play("sndMenuChoose");
        world().make("objDarkAfterBorval", onScreen({}));
    }

    int attack() override {
        const char* starter =
            chance().whole(1, 10) <= 6
                ? "objBorvalAttack1"
                : chance().pick({"objBorvalFireFist", "objBorvalAttack2", "objBorvalAttack3", "objBorvalFireMaker"});
        world().make(starter, boxCentre());
        return 350;
    }

    // The axe attack changes the pose on timers, so a turn can end with the axe raised or struck;
    // this puts it back down.
    void onTurnEnd() override { body().handim = objBorvalFight::Axe::lowered; }

    bool listening() const { return fight().uses(attention) >= callsNeeded; }
    // Needs an objBorvalFight in the world, since the pointer is not tested.
    objBorvalFight& body() const { return *world().first<objBorvalFight>(); }
};

} // namespace

// The body, the circling fire and the attacks are made elsewhere by these names, so a name changed
// here must be changed there too.
void addBorval(ObjectTypes& types, EnemyTable& table) {
    table.add<Borval>(enemy::borval);
    types.add<objBorvalFight>("objBorvalFight", bodyData("sprBorvalBattle", 0));
    types.add<objCirclingFire>(
        "objCirclingFire", {.sprite = "sprBorvalFire", .scale = 2, .frameSpeed = 0.3, .depth = battleDepth::body - 1});
    types.add<objZibHealer>("objZibHealer");
    types.add<objZibFlakeHeal>("objZibFlakeHeal", bulletData("sprZibFlake", 0.1));
    addBorvalAttacks(types);
    addBorvalDeath(types);
}

} // namespace corvie
