// Glaciowing: a frost vulture. The feathers that it throws swing to and fro through the box.

#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/Sway.h"

namespace corvie {
namespace {

// Fills the box with feathers that swing about its centre, and draws the vulture that throws them.
// Glaciowing::attack() makes the first feather, and each feather calls one more while it is still
// in flight, so several overlap. step() does the work for a feather: it pulls, turns and fades it,
// with the melt timer telling it which way to fade. The body is drawn in three layers that share
// one bobbing value.
class objGlaciowingFight final : public EnemyBody {
public:
    objGlaciowingFight() : EnemyBody("sprGlaciowingHurt") {}

private:
    // Frame numbers of the sprite, so they have to follow the order of its pictures.
    enum Frame { head = 1, wings = 2, trunk = 3 };

    void idle() override { bob_.advance(); }

    void draw(Painter& painter) override {
        if (hurting()) return painter.self(*this);
        // Drawn from back to front. The trunk stays still while wings and head move over it;
        // another order would change what covers what.
        painter.sprite(*sprite(), trunk, position(), lookOf(*this));
        // The wings travel a quarter further than the head: when the head is 4 lower, they are 5
        // lower.
        painter.sprite(*sprite(), wings, {x, y + 1.25 * bob_.value}, lookOf(*this));
        painter.sprite(*sprite(), head, {x, y + bob_.value}, lookOf(*this));
    }

    Sway bob_{.value = 0, .pace = 0.1, .low = 0, .high = 5};
};

/// Starts beside the box at the soul's height, and calls the next one.
class objGlaciBoomerang final : public Bullet {
    enum Timer { melt = 0, callNext = 1 };

    void create() override {
        // The height is fixed here for the feather's whole flight, since step() changes the
        // horizontal speed alone. The side is picked afresh, whatever position the caller passed.
        moveTo({boxCentre().x + chance().pick({-110, 110}), soulPosition().y});
        alpha = 0;
        setTimer(melt, 200);
        // Runs out long before melt does. With a new feather every 25 steps and 200 steps before
        // melting, about eight are in play at once.
        setTimer(callNext, 25);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            // Needs no action because step() asks how much of this timer is left.
            case melt: break; // it only has to run out
            case callNext: world().make<objGlaciBoomerang>(position()); break;
        }
    }

    void step() override {
        // A constant pull toward the centre makes the feather speed up on the way in and slow down
        // on the way out. From 110 away it passes the middle at a speed of about 4.7.
        hspeed += pull_;
        // The absolute value keeps the spin in one direction on both swings; a speed of 4 turns it
        // by 12.
        angle += 3 * std::abs(hspeed);
        // Worked out after the pull has been used, so a change of side takes effect one step
        // later. Exactly at the centre, the old pull is kept.
        if (x != boxCentre().x) pull_ = x < boxCentre().x ? 0.1 : -0.1;
        // One call serves both ends: the feather appears from alpha 0 while melt is running, and
        // fades once it has run out.
        fade(timerLeft(melt) > 0 ? 0.1 : -0.1);
    }

    double pull_ = 0.1;
};

class Glaciowing final : public Enemy {
    EnemyRow row() const override {
        return {
            .name = "* Glaciowing",
            .hp = 25,
            .attack = 18,
            .defence = 28,
            .exp = {5, 6, 7},
            .gold = {30, 35, 40},
            .area = 2,
            .roams = true,
            .fleeable = true,
            .tint = {128, 255, 128},
            .body = "objGlaciowingFight",
            .bodyY = 150,
            .death = "objGlaciowingDeath",
            .bubble = Bubble::large,
            .intro = "* Glaciowing has grown tired of\n  waiting for you to die.",
            .check = "* Lives on leftovers, in a land where\n  nothing is left over.",
            .acts =
                {{{.label = "* Nothing", .text = "* You keep perfectly still.\n* Glaciowing gets its hopes up."}},
                 {
                     {.label = "* Comfort",
                      .text =
                          "* You lay a hand on its frozen ruff.\n* The whole bird is shaking, like a\n  chandelier."},
                     {.label = "* Comfort(NEW!)",
                      .text = "* You promise that if you do die, it\n  shall hear of it first.\n* The shaking stops."},
                     {.label = "* Comfort", .text = "* Glaciowing is calm. It can wait.", .spareable = true},
                 }},
            .regular = {"* Glaciowing circles you, on foot.", "* Frost creeps over the sand.",
                        "* Glaciowing asks if you are feeling\n  at all unwell."},
            .scared = {"* Glaciowing is beginning to look\n  like its own dinner.",
                       "* Icicles drop from Glaciowing's ruff.", "* Glaciowing checks the sky for\n  colleagues."},
            .speech = {"So c-cold...\nAnd you look\nso warm...", "Nobody leaves\nbones any\nmore...",
                       "I used to\nhave a flock.\nIt was nice.\nWith salt."},
            .hurt = {"*roars*", "Wrong way\nround...!", "My good\nfeather..."},
        };
    }

    // Makes a single feather; the rest of the turn follows from the callNext timers.
    int attack() override {
        world().make<objGlaciBoomerang>(boxCentre());
        return 300;
    }
};

} // namespace

void addGlaciowing(ObjectTypes& types, EnemyTable& table) {
    table.add<Glaciowing>(enemy::glaciowing);
    types.add<objGlaciowingFight>("objGlaciowingFight", bodyData("sprGlaciowing", 0));
    // Counts toward the second area, in agreement with .area = 2 in the row.
    types.add<DeathDust>("objGlaciowingDeath", bodyData("sprGlaciowingHurt", 0), countSecondAreaKill);
    types.add<objGlaciBoomerang>("objGlaciBoomerang", bulletData("sprGlaciBoomerang", 0, 1.5));
}

} // namespace corvie
