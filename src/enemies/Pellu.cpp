// Pellu: a melting icicle that has lost its hat. It only drips.

#include <algorithm>

#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"

namespace corvie {
namespace {

// Lets slow drops fall through the box on behalf of one enemy. attack() places a dripper near the
// box centre, and the dripper releases drops at random intervals from random places above itself.
// Each drop then grows and speeds up on its own until it has left the screen and removes itself.
// The body and the death need no classes here: they are shared types, registered with Pellu's own
// pictures.
class objMeltWater final : public Bullet {
    void create() override {
        angle = -90;
        setScale(0);
        maximum_ = chance().real(1, 2);
    }

    void step() override {
        vspeed += 0.05;
        // At 0.05 a step a drop reaches its maximum of 1 to 2 after 20 to 40 steps, when it falls
        // at about 1 to 2 a step.
        setScale(std::min(xscale + 0.05, maximum_));
        // Measured from the view, so the limit follows the screen through the room. The extra 30
        // units leave room for the drop's own height.
        if (y > view().y + screenHeight + 30) destroy();
    }

    double maximum_ = 1;
};

class objPelluMeltAttack final : public AttackObject {
    enum Timer { drip };

    void create() override { setTimer(drip, chance().whole(15, 40)); }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case drip:
                // The dripper stands 10 below the box centre, so drops start 75 above that centre
                // and up to 70 to either side.
                world().make<objMeltWater>({x + chance().real(-70, 70), y - 85});
                // A fresh interval is drawn for each drop. Over 200 ticks, 15 to 40 apart, that
                // makes between 5 and 13 drops.
                setTimer(drip, chance().whole(15, 40));
                break;
        }
    }
};

class Pellu final : public Enemy {
    EnemyRow row() const override {
        return {
            .name = "* Pellu",
            .hp = 17,
            .attack = 17,
            .defence = 16,
            .exp = {5, 6, 7},
            .gold = {30, 35, 40},
            .area = 2,
            .roams = true,
            .fleeable = true,
            .tint = {70, 160, 190},
            .body = "objPelluFight",
            .bodyY = 190,
            .death = "objPelluDeath",
            .bubble = Bubble::large,
            .intro = "* A trail of wet sand leads to Pellu.",
            .check = "* Was a foot taller this morning.\n* The hat was its only shade.",
            .acts = {{
                {.label = "* Console",
                 .text = "* You say that bare heads are in.\n* Pellu checks in its own puddle.\n* It has seen worse."},
                {.label = "* Console(NEW!)",
                 .text =
                     "* You point out that it is made of\n  the very stuff its hat was.\n* Pellu starts planning a brim."},
                {.label = "* Console", .text = "* It feels much better.", .spareable = true},
            }},
            .regular = {"* Pellu pats its head, in case.", "* Pellu is standing in more Pellu.",
                        "* It is hard to say which of the\n  drips are tears."},
            .scared = {"* Pellu would fit in a glass.", "* Pellu is going to slush.",
                       "* The sand is drinking Pellu faster\n  than Pellu can spare."},
            .speech = {"Have you seen\nit? So high?\nWith a band?", "I'm not\nhalf the ice\nI was...",
                       "Why did I\nmove to a\nDESERT..."},
            .hurt = {"I was using\nthat drip!", "Not chipped\nas WELL...", "That was\ncold of you."},
        };
    }

    int attack() override {
        world().make<objPelluMeltAttack>(boxCentre() + Point{0, 10});
        return 200;
    }
};

} // namespace

void addPellu(ObjectTypes& types, EnemyTable& table) {
    table.add<Pellu>(enemy::pellu);
    types.add<EnemyBody>("objPelluFight", bodyData("sprPellu", 0.04), "sprPelluHurt");
    types.add<DeathDust>("objPelluDeath", bodyData("sprPelluHurt", 0), countSecondAreaKill);
    types.add<objPelluMeltAttack>("objPelluMeltAttack");
    types.add<objMeltWater>("objMeltWater", bulletData("sprTear", 0));
}

} // namespace corvie
