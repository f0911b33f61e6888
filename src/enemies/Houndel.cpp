// Houndel: the blind bloodhound who keeps the desert's guard stand. He finds the soul with his axe, by smell.

#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/Sway.h"
#include "state/GlobalState.h"
#include "state/Shakes.h"
#include "world/karnox/GuardStand.h"

namespace corvie {
namespace {

// Runs the fight with the guard, whose axe hunts the soul and whose nose must be fooled before he
// can be spared. Rolling and sniffing are linked: counts() and stageOf() read the uses of both
// acts to decide whether a sniff tells and which text it gets. Each axe works through its timers
// and states and then makes the next one. On the genocide route the row is rewritten, the head
// changes its look and no axe is made. Afterwards, outcome() wakes the guard stand.
constexpr int roll = 1;
// These numbers follow the order of .acts in the row, counted from 1: rolling() first,
// resniffing() second. Swapping the acts there means swapping the numbers here.
constexpr int resniff = 2;

class objHoundelFight final : public EnemyBody {
public:
    objHoundelFight() : EnemyBody("sprHoundelHurt") {}

private:
    enum Frame { stern = 1, frightened = 2, coat = 3 };

    void idle() override {
        bob_.advance();
        // The age advances on this route alone. Ages 1 to 19 show the stern head, 20 to 39 the
        // frightened one, and so on in turn; on other routes the head stays stern.
        if (global.genocide()) head_ = ++age_ / 20 % 2 == 0 ? stern : frightened;
    }

    void draw(Painter& painter) override {
        if (hurting()) return painter.self(*this);
        painter.sprite(*sprite(), coat, position(), lookOf(*this));
        // The head comes after the coat, so it lies over it as it bobs.
        painter.sprite(*sprite(), head_, {x, y + bob_.value}, lookOf(*this));
    }

    Sway bob_{.value = 0, .pace = 0.1, .low = 0, .high = 5};
    Frame head_ = stern;
    int age_ = 0;
};

/// Hangs over the soul, and then either chops down to the middle of the box or, orange, falls through all of it.
class objHoundelAx final : public Bullet {
    enum Timer { decide = 0, drop = 1, land = 2, callNext = 3 };
    enum class State { seeking, poised, drawingBack, falling };
    // Shared by create() and step(), and tied to the fall: 30 steps at speed 5 cover exactly this
    // distance.
    static constexpr double height = 150;

    void create() override {
        // Begins far to the right and unseen. The seeking state then brings it over the soul
        // during the 90 steps before decide.
        moveTo(boxCentre() + Point{320, -height});
        alpha = 0;
        setTimer(decide, 90);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case decide:
                // An even choice, shown by colour: red chops to the middle, orange falls through.
                // Leaving the seeking state also ends the tracking, so a red axe hangs where it
                // was at this moment.
                state_ = chance().pick({State::poised, State::drawingBack});
                blend = state_ == State::poised ? colours::red : colours::orange;
                stop();
                audio().play("sndBink");
                setTimer(drop, 20);
                break;
            case drop:
                if (state_ == State::poised) blend = colours::white;
                // The old state has to be read here, before the next line overwrites it. Red gets
                // land after 30 steps, 150 down and level with the centre. Orange skips land and
                // calls the next axe after 50 steps, when it is 250 down and still falling.
                setTimer(state_ == State::poised ? land : callNext, state_ == State::poised ? 30 : 50);
                // No easing in step() applies to this state, so nothing pulls against the motion
                // set below.
                state_ = State::falling;
                setMotion(270, 5);
                audio().play("sndThrow");
                break;
            // Reached by the red axe alone. Its full round is 90 + 20 + 30 + 50 = 190 steps,
            // against 90 + 20 + 50 = 160 for an orange one.
            case land:
                stop();
                audio().play("sndWallSmash");
                world().make<objMinorScreenShake>(position());
                setTimer(callNext, 50);
                break;
            case callNext: spent_ = true; world().make<objHoundelAx>(position());
        }
    }

    void step() override {
        const Point above = boxCentre() - Point{0, height};
        // Covers a share of the remaining distance: 300 away, the first step is 20, and the steps
        // shrink as it closes in.
        if (state_ == State::seeking) easeToward({soulPosition().x, above.y}, 1.0 / 15);
        // The orange axe swings back to 100 left of the centre, wherever the soul is.
        if (state_ == State::drawingBack) easeToward(above - Point{100, 0}, 1.0 / 10);
        fade(spent_ ? -0.1 : 0.1);
    }

    State state_ = State::seeking;
    bool spent_ = false;
};

// Adds the kill itself instead of using an area's counter, as the row names no area. The world
// isn't needed, but the parameter keeps the form that DeathDust is given elsewhere.
void fellGuard(World& /*world*/) {
    ++global.kills;
    global.houndelAlive = false;
    leavePacifistRoute();
}

Act rolling() {
    return {
        {.label = "* Roll",
         .text = "* You roll about in the sand.\n* It gets in everywhere.\n* Houndel's nose begins to doubt."},
        {.label = "* Roll(NEW!)", .text = "* You roll back the way you came.\n* You now smell exactly like Karnox."},
        {.label = "* Roll", .text = "* You're already dirty enough."},
    };
}

// The stages are picked by stageOf(), not simply by repeated use: still human, nothing but desert,
// and lost, which is the spareable one.
Act resniffing() {
    return {
        {.label = "* Resniff", .text = "* You ask for a second opinion.\n* Houndel sniffs. Still human."},
        {.text = "* Houndel sniffs high and low.\n* He can find nothing but desert."},
        {.text = "* Houndel lost you.", .spareable = true},
    };
}

/// He has smelled what she has done, and can hardly hold the axe.
void terrify(EnemyRow& row) {
    row.attack = row.defence = 0;
    row.intro = "* Houndel can smell all of them\n  on you.";
    row.check = "* Cannot see it coming.";
    // Removes both acts, and with them the one spareable stage.
    row.acts.clear();
    row.regular = row.scared = {"* He knows.", "* The axe is rattling.", "* Still at his post."};
    row.speech = {"H-halt...?", "That's dust.\nThat's ALL\ndust.", "Good human.\nNice human.\nStay..."};
}

class Houndel final : public Enemy {
    EnemyRow row() const override {
        EnemyRow row{
            .name = "* Houndel",
            .hp = 50,
            .attack = 19,
            .defence = 30,
            .exp = {15, 16, 17},
            .gold = {30, 35, 40},
            .storyFigure = true,
            .tint = {80, 100, 225},
            .body = "objHoundelFight",
            .bodyY = 140,
            .death = "objHoundelDeath",
            .bubble = Bubble::large,
            .intro = "* Houndel bars the way, a little to\n  the left of it.",
            .check = "* Has never seen a human, or anything.\n* Goes entirely by smell.",
            .acts = {rolling(), resniffing()},
            .regular = {"* Houndel salutes a cactus.",
                        "* Houndel treads on his ear, and\n  demands to know who did it.",
                        "* Houndel's nose is taking notes."},
            .scared = {"* Houndel's tail has deserted.", "* Houndel leans on his axe.",
                       "* Houndel would like to be told that\n  he has been good."},
            .speech = {"Halt! Who\nsmells there?", "Show your\npapers! Hold\nthem to my\nnose!",
                       "Stand still\nand be\nchopped!"},
            .hurt = {"O-ow.", "Assault on\nan officer!", "Who did\nthat?!"},
        };
        // Applied to the finished row, so what terrify() doesn't touch, such as the name, hit
        // points and hurt lines, stays the same.
        if (global.genocide()) terrify(row);
        return row;
    }

    /// A sniff only tells once she has rolled twice.
    bool counts(int act) const override { return act != resniff || fight().uses(roll) > 1; }

    int stageOf(int act) const override {
        if (act != resniff) return Enemy::stageOf(act);
        // The sniffs are tested first, as they outrank the rolls. No roll gives 0, a roll without
        // a counted sniff gives 1, and a counted sniff gives 2. Since counts() asks for two rolls,
        // a sniff after a single roll doesn't open the last stage.
        return fight().uses(resniff) > 0 ? 2 : fight().uses(roll) > 0 ? 1 : 0;
    }

    int attack() override {
        // Leaves the whole turn to the base class, including its length.
        if (global.genocide()) return Enemy::attack();
        world().make<objHoundelAx>(boxCentre());
        return 520;
    }

    void outcome() override {
        // Reaches each stand in the world, and does nothing if there is none.
        for (auto* stand : world().all<objDogstand>()) stand->setTimer(objDogstand::afterBattle, 2);
    }
};

} // namespace

void addHoundel(ObjectTypes& types, EnemyTable& table) {
    table.add<Houndel>(enemy::houndel);
    types.add<objHoundelFight>("objHoundelFight", bodyData("sprHoundel", 0));
    // fellGuard is what clears houndelAlive, so a different callback here would leave him marked
    // as living.
    types.add<DeathDust>("objHoundelDeath", bodyData("sprHoundelHurt", 0), fellGuard);
    types.add<objHoundelAx>("objHoundelAx", bulletData("sprHoundelAx", 0));
}

} // namespace corvie
