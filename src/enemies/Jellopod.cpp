// Jellopod: a jellyfish on stubby feet. It sends blobs of itself across the box, each with a stinging trail.

#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/Sway.h"

namespace corvie {
namespace {

// Sends pulsing blobs through the box along one axis per turn, each leaving shrinking pieces
// behind. Jellopod::attack() makes a timer object, which stays for the turn and launches the
// blobs, so the blobs don't call one another. A blob drops a piece at its own size every other
// step, and the piece then shrinks and destroys itself. The body breathes by stretching its
// height.
class objJellopodFight final : public EnemyBody {
public:
    objJellopodFight() : EnemyBody("sprJellopodHurt") {}

private:
    // Changes the height alone, so the width stays as it was set.
    void idle() override { yscale = breath_.advance(); }

    // Starts midway: at 0.01 a step, 25 steps lead from 2 to either limit.
    Sway breath_{.value = 2, .pace = 0.01, .low = 1.75, .high = 2.25};
};

class objJellopodBack final : public Bullet {
    void step() override {
        setScale(xscale - 0.05);
        // Without this the scale would run on below zero, and the piece would grow again,
        // mirrored. One dropped at scale 3 lasts about 60 steps.
        if (below(xscale, 0)) destroy();
    }
};

class objJellopodAttack final : public Bullet {
    enum Timer { trail };

    void create() override {
        // Agrees with the 0 at which pulse_ starts, so the blob has no size before its first step.
        setScale(0);
        setTimer(trail, 2);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case trail:
                // The size is copied once, at the drop, so the trail records how large the blob
                // was at each point. At speed 3, the pieces lie 6 apart.
                world().make<objJellopodBack>(position()).setScale(xscale);
                // Timers fire once, so it has to be set again for the trail to go on.
                setTimer(trail, 2);
                break;
        }
    }

    void step() override { setScale(pulse_.advance()); }

    Sway pulse_{.value = 0, .pace = 0.1, .low = 2.5, .high = 3.5};
};

/// All the blobs of one turn travel along the same axis.
class objJellopodAttackTimer final : public AttackObject {
    enum Timer { send };

    void create() override {
        // Picked once per turn, in create(). Picking it in onTimer() would mix level and upright
        // blobs.
        axis_ = chance().pick({0, 90});
        setTimer(send, 5);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case send: {
                // Adding 0 or 180 keeps the axis but lets a blob come from either end.
                const double heading = axis_ + chance().pick({0, 180});
                // Goes back 100 from the centre against the heading, then up to 80 sideways. A
                // heading of 270, which is downward, starts the blob 100 above the centre, shifted
                // left or right; at speed 3 it is level with the centre after about 33 steps.
                const Point start = boxCentre() - polar(100, heading) + polar(chance().real(-80, 80), heading + 90);
                world().make<objJellopodAttack>(start).setMotion(heading, 3);
                // Sets the pace of the turn: one blob every 25 steps, after the first at 5.
                setTimer(send, 25);
                break;
            }
        }
    }

    double axis_ = 0;
};

class Jellopod final : public Enemy {
    EnemyRow row() const override {
        return {
            .name = "* Jellopod",
            .hp = 8,
            .attack = 15,
            .defence = 5,
            .exp = {1, 2, 3},
            .gold = {5, 6, 7},
            .area = 1,
            .roams = true,
            .fleeable = true,
            .tint = colours::green,
            .body = "objJellopodFight",
            .bodyY = 215,
            .death = "objJellopodDeath",
            .intro = "* Jellopod arrives, and goes on\n  arriving for a while.",
            .check = "* The sea left, so it grew feet.\n* You can see its last meal.",
            .acts = {{{.label = "* Proceed", .text = "* You make to walk past.\n* Jellopod is also over there."}},
                     {
                         {.label = "* Imitate",
                          .text = "* You bend your knees, and unbend.\n* Jellopod takes you for a cousin."},
                         {.label = "* Imitate(NEW!)",
                          .text =
                              "* You let your arms go boneless.\n* Jellopod bobs faster. It remembers\n  the tide."},
                         {.label = "* Imitate",
                          .text = "* The two of you wobble in silence.\n* Jellopod is perfectly happy.",
                          .spareable = true},
                     }},
            .regular = {"* Jellopod is still digesting a key.",
                        "* Jellopod counts its feet, to have\n  something to do.", "* The floor is getting sticky."},
            .scared = {"* Jellopod is coming unset.", "* Jellopod is mostly puddle now.",
                       "* Jellopod wobbles, and not for fun."},
            .speech = {"Blob.", "Blub blob?", "Blorp.\n(Sincerely.)"},
            .hurt = {"Splut.", "bleb", "Glurk...", "Blob?!"},
        };
    }

    int attack() override {
        // Makes the timer object and not a blob, so the first blob appears a little later.
        world().make<objJellopodAttackTimer>(boxCentre());
        return 190;
    }
};

} // namespace

void addJellopod(ObjectTypes& types, EnemyTable& table) {
    table.add<Jellopod>(enemy::jellopod);
    types.add<objJellopodFight>("objJellopodFight", bodyData("sprJellopod", 1));
    types.add<DeathDust>("objJellopodDeath", bodyData("sprJellopodHurt", 0), countFirstAreaKill);
    // Registered without sprite data, since it launches blobs and has no picture here.
    types.add<objJellopodAttackTimer>("objJellopodAttackTimer");
    types.add<objJellopodAttack>("objJellopodAttack", bulletData("sprJellopodAttack", 0));
    ObjectData trail = bulletData("sprJellopodBack", 0);
    // Puts the trail at a different depth from the blob, so that the two don't compete for the
    // same layer. The change is made to this copy and leaves the blob's data alone.
    trail.depth += 1;
    types.add<objJellopodBack>("objJellopodBack", trail);
}

} // namespace corvie
