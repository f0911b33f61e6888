// The training dummy: a scarecrow on a post.

#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

// Runs the dummy's fight, in which the body trembles according to how it has been treated. The
// body reads the monster's health and the count of talks from the fight, and works out a new
// offset in idle() that draw() then uses. The enemy class supplies the texts and starts the king's
// dialogue afterwards, while knockDownDummy() records a kill in the global state. No bullet is
// defined here, and attack() is left to the base class.
constexpr int talk = 1;

/// It trembles: a little at first, badly once it is hurt, and less when it has been talked to.
class objDummyFight final : public EnemyBody {
    void start() override { shake = Shake::keepLastOffset; }

    void idle() override {
        // Measured against the full health in the row: at 20 of 20 it is unhurt, at 19 it counts
        // as hurt.
        const bool hurt = fight().monsterHp < fight().row().hp;
        const bool calmed = fight().uses(talk) >= 3;
        // Hurt and not calmed, an axis moves on 4 of 9 picks, by up to 2. Calmed and unhurt, it
        // stays still. The two remaining cases, neither or both, share the last line: one chance
        // in eight of a shift by 1.
        const auto twitch = [&]() -> double {
            if (hurt && !calmed) return chance().pick({-2, -1, 1, 2, 0, 0, 0, 0, 0});
            if (!hurt && calmed) return 0;
            return chance().oneIn(8) ? chance().pick({-1, 1}) : 0;
        };
        // Two separate calls, so that x and y twitch independently. The offset is replaced and not
        // added to, which keeps the dummy from wandering off its post.
        tremble_ = {twitch(), twitch()};
    }

    // The offset is applied to the drawing alone; the body's own position stays put.
    void draw(Painter& painter) override { painter.sprite(*sprite(), 0, position() + tremble_, lookOf(*this)); }

    Point tremble_;
};

// Handed to DeathDust in addDummy(). If there is no objDummyOW, the loop does nothing, but the
// death is still recorded.
void knockDownDummy(World& world) {
    for (Instance* dummy : world.all("objDummyOW")) dummy->deactivate();
    global.deadDummy = true;
    leavePacifistRoute();
}

class Dummy final : public Enemy {
    // Experience, gold, roams and fleeable are not set, so they keep the defaults of EnemyRow. The
    // fields that are set must follow its order of declaration, as designated initialisers demand.
    EnemyRow row() const override {
        return {
            .name = "* Dummy",
            .hp = 20,
            .attack = 0,
            .defence = 12,
            .area = 1,
            .music = "musFearOfUnknown",
            .tint = {220, 220, 165},
            .body = "objDummyFight",
            .bodyY = 190,
            .death = "objDummyDeath",
            .intro = "* The dummy was here first, and\n  stands its ground.",
            .check = "* Put up to scare off crows.\n* It has noticed your feather.",
            .acts = {{
                {.label = "* Talk",
                 .text =
                     "* You ask the dummy about its day.\n* It has been standing, mostly.\n* You run out of questions."},
                {.label = "* Talk(NEW!)",
                 .text =
                     "* You tell it about your fall.\n* Borval looks from you to the straw,\n  and slowly back to you."},
                {.text = "* You move on to your childhood.\n* Borval gives up and sits down."},
                {.label = "* Talk", .text = "* No need to talk more.", .spareable = true},
            }},
            .regular = {"* The dummy holds its arms out.\n* It has no choice.",
                        "* Something small turns over in\n  the straw.",
                        "* There is no wind down here.\n* The dummy trembles anyway."},
            .speech = {"...", ".....", "......."},
            .hurt = {"MPH!", "Mmf. Mmf!", "(rustle)", "(muffled\n pleading)"},
        };
    }

    /// The king has watched, and has something to say either way.
    void outcome() override {
        // Set before the dialogue object is made, so the event is already in place if that object
        // looks at it on creation.
        global.event = StoryEvent::dummyFought;
        world().make("objGLOBALDIALOGUE", onScreen({}));
    }
};

} // namespace

void addDummy(ObjectTypes& types, EnemyTable& table) {
    table.add<Dummy>(enemy::dummy);
    types.add<objDummyFight>("objDummyFight", bodyData("sprDummy", 0));
    // The dust uses the same sprite as the living body, and knockDownDummy stands where a kill
    // counter stands for other enemies.
    types.add<DeathDust>("objDummyDeath", bodyData("sprDummy", 0), knockDownDummy);
}

} // namespace corvie
