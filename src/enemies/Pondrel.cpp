// Pondrel: a toad that is all ribs. It attacks with the flies that it could not catch, and with its brood.

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "runtime/Path.h"

namespace corvie {
namespace {

/// Sways in a figure of eight. The hurt picture of the body has a head of its own.
class objPondrelHead final : public EnemyBody {
    void start() override {
        shake = Shake::ignore;
        neck_ = position();
    }

    // The offset is added to the remembered neck, not to the current position, so the sway cannot
    // drift.
    void idle() override { moveTo(neck_ + sway_.advance(0.5)); }

    void draw(Painter& painter) override {
        if (!hurting()) painter.self(*this);
    }

    Point neck_;
    // Runs round the right loop, back through the middle and round the left one, at most 9 units
    // to either side. It starts and ends at zero, so repeating it makes no jump.
    Path sway_{{{0, 0}, {5, -3}, {9, 0}, {5, 4}, {0, 0}, {-5, -3}, {-9, 0}, {-5, 4}, {0, 0}}};
};

/// Darts at the soul in fits and starts, and calls another fly at every stop.
class objFly final : public Bullet {
    enum Timer { dart = 0, settle = 1 };

    void create() override {
        spentOnTouch = grazeable = true;
        // Replaces the position given to make(), so a fly called by another also enters 70 above
        // the box centre, not beside its caller.
        moveTo(boxCentre() + Point{0, -70});
        setTimer(dart, 15);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case dart: {
                // Read again at each dart, so a spell bears on the next dart and not on one under
                // way. Pacify halves the pace, and confusion makes it negative, which drives the
                // fly away from the soul. A dart of 15 ticks covers 60 units at a pace of 4.
                const Magic& magic = fight().magic;
                const double pace = magic.active(Spell::pacify) ? 2 : 4;
                moveToward(soulPosition(), magic.active(Spell::confusion) ? -pace : pace);
                setTimer(settle, 15);
                break;
            }
            case settle:
                stop();
                setTimer(dart, 15);
                // The caller carries on too, so the swarm doubles every 30 ticks: if none is
                // spent, there are 2 flies at tick 30, 4 at 60, 8 at 90 and 16 at 120.
                world().make<objFly>(position());
                break;
        }
    }
};

/// Crouches in the corner, then leaps across the box. Its landing ends the turn.
class objFrog final : public Bullet {
    enum Timer { leap = 0 };

    void create() override {
        spentOnTouch = true;
        moveTo(boxCentre() + Point{42, 48});
        // Waits 50, 60, 70, 80 or 90 ticks. The timer is not set again, so there is one leap.
        setTimer(leap, 10 * chance().whole(5, 9));
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case leap:
                frame = 1; // legs out
                // Also marks the frog as airborne: collide() ignores every contact while gravity
                // is zero, so the crouch cannot count as a landing.
                gravity = 0.25;
                // Negative speeds go up and to the left. Against a gravity of 0.25, a speed of 4
                // lifts the frog about 32 units and one of 6 about 72.
                vspeed = -chance().whole(4, 6);
                hspeed = -chance().whole(2, 5);
                break;
        }
    }

    void collide() override {
        if (gravity == 0 || !(touching<objBGleft>() || touching<objBGdown>())) return;
        fight().endTurn();
        destroy();
    }
};

class objFlyHoming final : public Bullet {
    void create() override {
        spentOnTouch = true;
        // Aims once, at where the soul is when the fly breaks away. Nothing steers it afterwards,
        // so it flies straight on.
        moveToward(soulPosition(), 3);
    }
};

/// One fly of the ring, until it makes up its mind.
class objCenterFlyFly final : public Bullet {
public:
    // Public because objCenterFly lowers it from outside when the ring is closed.
    double vel = 20;

private:
    enum Timer { breakAway = 0 };

    void create() override {
        spentOnTouch = true;
        // The first fly is sent at tick 2 and leaves at 32 at the earliest, so the ring is already
        // slowed, at 25, before it begins to break up.
        setTimer(breakAway, chance().whole(30, 80));
    }

    void step() override { orbit(boxCentre(), vel); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case breakAway:
                world().make<objFlyHoming>(position());
                destroy();
                break;
        }
    }
};

/// Spins eight flies into a ring round the box, then slows them down.
class objCenterFly final : public AttackObject {
    enum Timer { sendFly = 0, closeRing = 1 };

    void create() override {
        // Sends fall at ticks 2, 5, 8, 11, 14, 17, 20 and 23, and closeRing cancels the one due at
        // 26, which makes eight.
        setTimer(sendFly, 2);
        setTimer(closeRing, 25);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case sendFly:
                // The flies share one starting point, one speed and one interval, and that is what
                // spaces them evenly.
                world().make<objCenterFlyFly>({x, y - 80});
                setTimer(sendFly, 3);
                break;
            case closeRing:
                // Sending has to stop before the slowdown: a later fly would still circle at 20
                // among others at 3, and spoil the spacing.
                setTimer(sendFly, 0);
                for (auto* fly : world().all<objCenterFlyFly>()) fly->vel = 3;
                break;
        }
    }
};

Act compliment() {
    return {
        {.label = "* Compliment",
         .text =
             "* You admire Pondrel's fine ribs.\n* It would be flattered, if it could\n  hear you over its stomach."},
        {.label = "* Compliment(NEW!)",
         .text = "* You call it the pride of the pond.\n* Pondrel swells up with it, and for\n  once it feels full."},
        {.label = "* Compliment",
         .text = "* You open your mouth again.\n* Pondrel lifts a foot: it could not\n  manage another word.",
         .spareable = true},
    };
}

Act tease() {
    // Each attack value sits on the entry after the text that announces it: the first text
    // promises 2 more than the row's 11, and the second entry carries 13. The backslash in the
    // second label keeps two question marks and a bracket from being read as a trigraph in older
    // C++.
    return {
        {.label = "* Tease",
         .text = "* You say only a fool would bite you.\n* Pondrel is furious, and qualified.\n* Its ATK rose by 2."},
        {.label = "* Tease(NEW?\?)",
         .text = "* You play a tune on its ribs.\n* Pondrel rattles with rage.\n* Its ATK peaks at 15.",
         .attack = 13},
        {.label = "* Tease(Useless)", .text = "* Pondrel has no angrier to get.", .attackMark = "(!)", .attack = 15},
    };
}

class Pondrel final : public Enemy {
    EnemyRow row() const override {
        return {
            .name = "* Pondrel",
            .hp = 20,
            .attack = 11,
            .defence = 2,
            .exp = {2, 3, 4},
            .gold = {20, 22, 24},
            .area = 1,
            .roams = true,
            .fleeable = true,
            .tpPerHit = 15,
            .tint = {153, 204, 102},
            .body = "objPondrelBody",
            .bodyY = 185,
            .death = "objPondrelDeath",
            .intro = "* Pondrel rattles out of the reeds.",
            .check = "* Life is unfair for this enemy.",
            .acts = {compliment(), tease()},
            .regular = {"* Pondrel is working out which end\n  of you to start with.",
                        "* A fly goes in at Pondrel's mouth\n  and out between its ribs.",
                        "* Pondrel's stomach croaks first."},
            .scared = {"* Pondrel counts its ribs and gets\n  a new number.",
                       "* Pondrel has lost its appetite.\n* It was all it had.",
                       "* Pondrel is trying to pass for a\n  heap of twigs."},
            .speech = {"Crrroak.\n(Is that\n meat?)", "Brek-kek.\n(Just the\n one leg?)",
                       "Urrrp.\n(Wishful\n thinking.)"},
            .hurt = {"ribbit...", "Krk!\n(I needed\n that one.)", "Hrrk.", "Croak?\n(Not yet.)"},
        };
    }

    void enter() override {
        Enemy::enter();
        // The row names only the body, so the head is made here, at the same bodyY and after the
        // base class has done its own entering.
        world().make<objPondrelHead>(onScreen({320, fight().row().bodyY}));
    }

    int attack() override {
        // Only objCenterFly keeps this position, as the point its flies are sent from. The fly and
        // the frog move themselves when created.
        world().make(chance().pick({"objFly", "objFrog", "objCenterFly"}), boxCentre());
        return 140;
    }
};

} // namespace

void addPondrel(ObjectTypes& types, EnemyTable& table) {
    table.add<Pondrel>(enemy::pondrel);
    types.add<EnemyBody>("objPondrelBody", bodyData("sprPondrelBody", 0.04), "sprPondrelHurt");
    types.add<objPondrelHead>("objPondrelHead", bodyData("sprPondrelHead", 0.04));
    types.add<DeathDust>("objPondrelDeath", bodyData("sprPondrelHurt", 0), countFirstAreaKill);
    types.add<objFly>("objFly", bulletData("sprFly", 0.5));
    types.add<objFrog>("objFrog", bulletData("sprFrog", 0));
    types.add<objCenterFly>("objCenterFly");
    // Shares its picture and its second value with objFlyHoming, so the swap when a fly breaks
    // away does not show as a change of sprite.
    types.add<objCenterFlyFly>("objCenterFlyFly", bulletData("sprFly", 0.5));
    types.add<objFlyHoming>("objFlyHoming", bulletData("sprFly", 0.5));
}

} // namespace corvie
