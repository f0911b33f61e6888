// Crevik: a cricket with a cracked fiddle. Its relations leap across the box, one after another.

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"

namespace corvie {
namespace {

// Sends a chain of bugs diagonally through the box and describes the enemy that starts it.
// Crevik::attack() makes the first bug; from then on each bug makes its successor when its timer
// runs out, so no separate object runs the turn. A bug drifts left and up from the lower right
// until it touches the left or upper wall, and then fades. addCrevik() ties these classes to the
// object names that the row and the game look up.
class objCrevikBug final : public Bullet {
    enum Timer { callNext };

    void create() override {
        spentOnTouch = true;
        // Both offsets are positive, so the bug starts below and to the right of the centre. The
        // position given to make() is replaced here.
        moveTo(boxCentre() + Point{chance().real(90, 100), chance().real(90, 100)});
        xscale = -1;
        // Both speeds stay negative, which carries the bug toward the two walls that collide()
        // tests. From 96 right of the centre, -6 reaches the middle in 16 steps, while -0.5 takes
        // 192.
        hspeed = chance().real(-6, -0.5);
        vspeed = chance().real(-6, -0.5);
        // Armed once per bug and not again in onTimer(), so a bug has one successor at most and
        // the chain doesn't branch.
        setTimer(callNext, chance().whole(15, 30));
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case callNext: world().make<objCrevikBug>(position()); break;
        }
    }

    void step() override {
        if (across_) fade(-0.1);
    }

    void collide() override {
        // The right and lower walls are left out because the bug starts near them and moves away.
        if (touching<objBGleft>() || touching<objBGup>()) across_ = true;
    }

    // A latch: nothing sets it back, so the fade goes on after the bug has left the wall.
    bool across_ = false;
};

// The order matters, as the fourth entry alone is spareable.
Act dance() {
    return {
        {.label = "* Dance", .text = "* You shuffle your boots.\n* Crevik does not care. Only its foot\n  does."},
        {.label = "* Dance(NEW!)",
         .text = "* You jig until your buckles jingle.\n* Crevik likes that, but it has known\n  better jingles."},
        {.label = "* Dance(NEW!!)",
         .text =
             "* You trip, and save it with a hop.\n* It is the Grasshopper's Funeral!\n* Crevik cracks up. So does the fiddle.",
         .speech = "THAT'S IT!\nTHAT'S MY\nMOTHER'S!"},
        {.label = "* Dance",
         .text = "* You have no dance left in you.\n* Crevik takes a bow for both.",
         .spareable = true},
    };
}

class Crevik final : public Enemy {
    EnemyRow row() const override {
        return {
            .name = "* Crevik",
            .hp = 18,
            .attack = 16,
            .defence = 12,
            .exp = {2, 3, 4},
            .gold = {20, 22, 24},
            .area = 1,
            .roams = true,
            .fleeable = true,
            .tint = {128, 64, 0},
            .body = "objCrevikFight",
            .bodyY = 195,
            .death = "objCrevikDeath",
            .bubble = Bubble::large,
            .intro = "* Crevik strikes up, uninvited.",
            .check = "* Played all summer and put nothing\n  by. Nobody has danced since.",
            .acts =
                {dance(),
                 {{.label = "* Tease",
                   .text =
                       "* You ask if it takes requests, and\n  request that it stop.\n* Crevik has heard that one."}}},
            .regular = {"* Crevik tunes its last string.",
                        "* Crevik plays a waltz with one beat\n  missing. It ate the beat.",
                        "* Crevik has put its hat out.\n* There is a moth in it."},
            .scared = {"* Crevik slows to a dirge.", "* Crevik's bow is shaking. It passes\n  this off as technique.",
                       "* Crevik is skipping to the coda."},
            .speech = {"And a one,\nand a one,\nand a one...", "No supper,\nso I sing\nfor spite.",
                       "This one's\ncalled 'Ow'.", "Tough room.\nTender\naudience.", "Chirp, as\nthey say."},
            .hurt = {"Everyone's\na critic.", "Mind the\nfiddle!", "*ENRAGE*"},
        };
    }

    // One bug is enough to start the turn. A second one here would run a second chain beside the
    // first.
    int attack() override {
        world().make<objCrevikBug>(boxCentre());
        return 210;
    }
};

} // namespace

void addCrevik(ObjectTypes& types, EnemyTable& table) {
    table.add<Crevik>(enemy::crevik);
    // Crevik has no body class of its own, so the hurt sprite is handed to a plain EnemyBody here.
    // The object names must match .body and .death in the row.
    types.add<EnemyBody>("objCrevikFight", bodyData("sprCrevik", 0.2), "sprCrevikHurt");
    types.add<DeathDust>("objCrevikDeath", bodyData("sprCrevikHurt", 0), countFirstAreaKill);
    types.add<objCrevikBug>("objCrevikBug", bulletData("sprCrevikBug", 0.25));
}

} // namespace corvie
