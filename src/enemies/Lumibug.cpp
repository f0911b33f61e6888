// Lumibug: a lantern moth that cannot stop weeping. It attacks with its tears, and with the moths that its light draws.

#include <algorithm>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"

namespace corvie {
namespace {

// Sets up a battle with a weeping moth that bobs in place while its bullets come for the soul.
// attack() starts one of two attacks by name: a sender that keeps launching pairs of moths from
// below, or a single tear that multiplies by itself. The tears look up the bobbing body in the
// world to find where they start. Sender and tears rearm their own timers, and the names
// registered at the end must match the strings in the row and in attack().
class objLumibugFight final : public EnemyBody {
public:
    objLumibugFight() : EnemyBody("sprLumibugHurt") {}

private:
    void start() override {
        // The starting height becomes the middle of the bobbing, so the body must already be in
        // place when this runs.
        perch_ = y;
        gravity = 0.25;
    }

    void idle() override {
        // At 0.25 a step, turning from a speed of 1 to -1 takes eight steps, which carries the
        // body slightly past the limits below.
        vspeed = std::clamp(vspeed, -1.0, 1.0);
        // The pull flips only beyond 5 units from the perch and keeps its direction in between, so
        // the body swings and does not settle. 90 is up and 270 is down.
        if (y > perch_ + 5) gravityDirection = 90;
        if (y < perch_ - 5) gravityDirection = 270;
    }

    double perch_ = 0;
};

/// Rises through the box, faster and faster, and gives up at the top.
class objButterfly final : public Bullet {
    void create() override {
        spentOnTouch = true;
        setScale(0);
    }

    void step() override {
        // Once the top is touched the push reverses and slows the climb while the moth fades.
        // Nothing sets rising_ back.
        vspeed += rising_ ? -0.1 : 0.1;
        // Grows from nothing to full size in 20 steps, by which time it climbs at about 2 a step.
        setScale(std::min(xscale + 0.05, 1.0));
        if (!rising_) fade(-0.1);
    }

    void collide() override {
        if (touching<objBGup>()) rising_ = false;
    }

    bool rising_ = true;
};

/// Sends up a pair of moths, one on each side of the soul.
class objLumibugAttack final : public AttackObject {
    enum Timer { sendPair };

    void create() override { setTimer(sendPair, chance().whole(5, 8)); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case sendPair:
                for (const double side : {-30, 30})
                    world().make<objButterfly>({soulPosition().x + side, boxCentre().y + 80});
                setTimer(sendPair, chance().whole(5, 8));
                break;
        }
    }
};

/// One tear leads to another, so their number keeps doubling.
class objTear final : public Bullet {
    enum Timer { split };

    void create() override {
        spentOnTouch = true;
        if (const auto* body = world().first<objLumibugFight>()) {
            // Replaces the position given to make() while the body exists, so tears born of a
            // split also start from the body, at one of four points. It has to come before the aim
            // below, which is taken from the current position.
            moveTo(body->position() + Point{chance().pick({-6.0, 3.0}), -chance().pick({8.0, 10.0})});
        }
        moveToward(soulPosition(), 4);
        angle = direction();
        setScale(chance().real(0.5, 1.5));
        setTimer(split, chance().whole(30, 50));
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case split:
                world().make<objTear>(position());
                // The parent rearms as well as its child, so one tear becomes two after 30 to 50
                // ticks, and then four.
                setTimer(split, chance().whole(30, 50));
                break;
        }
    }
};

class Lumibug final : public Enemy {
    // Of the three Console entries, only the last sets spareable.
    EnemyRow row() const override {
        return {
            .name = "* Lumibug",
            .hp = 15,
            .attack = 7,
            .defence = 0,
            .exp = {2, 3, 4},
            .gold = {15, 16, 17},
            .area = 1,
            .roams = true,
            .fleeable = true,
            .tint = {192, 192, 255},
            .body = "objLumibugFight",
            .bodyY = 115,
            .death = "objLumibugDeath",
            .intro = "* A small light comes sobbing by.\n* It is Lumibug.",
            .check = "* Drawn to its own lamp, and has\n  never once caught up with it.",
            .acts = {{
                {.label = "* Console", .text = "* You say it is a very good lamp.\n* Lumibug cries a little quieter."},
                {.label = "* Console(NEW!)",
                 .text =
                     "* You lend it your sleeve.\n* Lumibug dries its eyes, and eats\n  only a little of the wool."},
                {.label = "* Console",
                 .text = "* Lumibug is all cried out.\n* It would like to go home now.",
                 .spareable = true},
            }},
            .regular = {"* A tear lands on Lumibug's lamp\n  and hisses.",
                        "* Lumibug is crying about something\n  that it has since forgotten.",
                        "* Your shadow swings from wall\n  to wall."},
            .scared = {"* Lumibug's wick is burning low.", "* Lumibug finally has something\n  to cry about.",
                       "* There is more dust in the air than\n  on Lumibug's wings."},
            .speech = {"It's so dark\nwherever I\nam not...", "Snf... don't\nlook at me,\nI'm lit...",
                       "Oh... oh...\noh, bother..."},
            .hurt = {"sob", "My wick...!", "I knew it...\nI knew it\nwould be you.", "Waaah..."},
        };
    }

    int attack() override {
        world().make(chance().pick({"objLumibugAttack", "objTear"}), boxCentre());
        return 130;
    }
};

} // namespace

void addLumibug(ObjectTypes& types, EnemyTable& table) {
    table.add<Lumibug>(enemy::lumibug);
    types.add<objLumibugFight>("objLumibugFight", bodyData("sprLumibug", 0.25));
    types.add<DeathDust>("objLumibugDeath", bodyData("sprLumibugHurt", 0), countFirstAreaKill);
    types.add<objLumibugAttack>("objLumibugAttack");
    types.add<objButterfly>("objButterfly", bulletData("sprButterfly", 0.3));
    types.add<objTear>("objTear", bulletData("sprTear", 0));
}

} // namespace corvie
