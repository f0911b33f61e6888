// Eyvo: a one-eyed boxer with huge mitts. Every bet makes it quicker, until it has nothing left to prove.

#include <algorithm>

#include "battle/Bullet.h"
#include "battle/DeathDust.h"
#include "battle/EnemyBody.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/Sway.h"

namespace corvie {
namespace {

// Runs a boxing match in which the number of bets sets the pace of the punches. Eyvo::attack()
// throws the first punch, and each punch throws the next through the same static method. A punch
// moves through its timers in order: it swells, flashes, flies at the soul, then calls its
// successor and fades. The use count of this act links the menu to the bullets, since tempo()
// reads it from the fight. The body only animates the eye and the mitts.
constexpr int bet = 1;

class objEyvoFight final : public EnemyBody {
public:
    // Passes the hurt sprite to the base class. It is public, unlike the rest, so that the object
    // can be built from outside.
    objEyvoFight() : EnemyBody("sprEyvoHurt") {}

private:
    enum Frame { glaring, squinting, leftArm, rightArm };

    void idle() override {
        // The division comes before the remainder, so the eye changes every 25 steps: ages 1 to 24
        // glare, 25 to 49 squint, and 50 glares again.
        frame = ++age_ / 25 % 2 == 0 ? glaring : squinting;
        guard_.advance();
    }

    void draw(Painter& painter) override {
        painter.self(*this);
        // The arms are frames of the normal sprite, so they are left out while the body is shown
        // as hurt.
        if (hurting()) return;
        // Opposite signs make the mitts pass each other: at a value of 10, one is 10 lower and the
        // other 10 higher.
        painter.sprite(*sprite(), leftArm, {x, y + guard_.value}, lookOf(*this));
        painter.sprite(*sprite(), rightArm, {x, y - guard_.value}, lookOf(*this));
    }

    int age_ = 0;
    Sway guard_{.value = 0, .pace = 0.5, .low = -10, .high = 10};
};

/// Swells at a corner of the box, flashes, and flies at the soul.
class objEyvoPunch final : public Bullet {
public:
    static void throwFromACorner(World& world, Point boxCentre) {
        // Called once per axis, so each gets its own distance and side. Results of 110 and -125
        // put the punch to the right of the box's centre and above it. create() leaves this
        // position alone.
        const auto reach = [&] { return world.chance().real(100, 130) * world.chance().pick({-1, 1}); };
        world.make<objEyvoPunch>(boxCentre + Point{reach(), reach()});
    }

private:
    enum Timer { windUp = 0, flash = 1, strike = 3, callNext = 4 };

    struct Tempo {
        int windUp;
        double speed;
        int nextPunch;
    };

    const Tempo& tempo() const {
        // The index is the number of bets, held at the last row. None gives {20, 7, 30}, three
        // give the fastest, {7, 15, 7}, and four or more give {25, 6, 35}, slower than at the
        // start. The table is static because a reference into it is returned.
        static constexpr Tempo byBets[] = {{20, 7, 30}, {15, 10, 20}, {10, 12, 10}, {7, 15, 7}, {25, 6, 35}};
        return byBets[std::min<std::size_t>(fight().uses(bet), std::size(byBets) - 1)];
    }

    void create() override {
        setScale(0);
        // Matches the growth in step(): 30 steps of 0.1 bring the scale from 0 to its limit of 3.
        setTimer(windUp, 30);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            // With no bets, a punch calls the next one after 30 + 20 + 30 = 80 steps; after three
            // bets, after 30 + 7 + 7 = 44.
            case windUp:
                setTimer(flash, 1);
                setTimer(strike, tempo().windUp);
                break;
            case flash:
                blend = blend == colours::red ? colours::white : colours::red;
                // The click sounds on the change to red alone, which is every second flash.
                if (blend == colours::red) audio().play("sndClick");
                setTimer(flash, 2);
                break;
            case strike:
                // Flash keeps rearming itself, so it has to be cleared here, or the punch would go
                // on changing colour in flight.
                setTimer(flash, 0);
                blend = colours::white;
                audio().play("sndThrow");
                // The soul's position is taken once, at the moment of the strike. Later steps
                // don't correct the course, so moving away dodges it.
                moveToward(soulPosition(), tempo().speed);
                setTimer(callNext, tempo().nextPunch);
                break;
            // The successor comes first, then the fade, which step() carries out.
            case callNext: throwFromACorner(world(), boxCentre()); spent_ = true;
        }
    }

    void step() override {
        setScale(std::min(xscale + 0.1, 3.0));
        if (spent_) fade(-0.1);
    }

    bool spent_ = false;
};

// One act under changing labels, so accepting also adds to the uses that tempo() reads. Keep these
// stages in line with byBets, whose first row applies before any bet.
Act betting() {
    return {
        {.label = "* Bet",
         .text = "* You bet that it cannot land a jab.\n* Eyvo spits on its mitt and shakes.\n* FIRE RATE up."},
        {.label = "* Bet(NEW!)",
         .text = "* You yawn, and ask when it starts.\n* Eyvo says it was only warming up.\n* FIRE RATE up more.",
         .speech = "Slow?! ME?!\nI once hit\nan echo\nFIRST!"},
        {.label = "* Bet(NEW!!)",
         .text = "* You offer it double or nothing.\n* Eyvo goes red in the eye.\n* FIRE RATE at MAX.",
         .speech = "Right! This\nis all I've\ngot! ALL!"},
        {.label = "* Accept",
         .text = "* You say that, slow or not, it is\n  the best you have ever dodged.",
         .speech = "Huff... Good\nbout, kid.\nGood legs."},
        {.label = "* Accept(Useless)",
         .text = "* Eyvo knows a champion when it\n  misses one.\n* It holds the ropes open for you.",
         .speech = "I like you.",
         .spareable = true},
    };
}

class Eyvo final : public Enemy {
    EnemyRow row() const override {
        return {
            .name = "* Eyvo",
            .hp = 40,
            .attack = 18,
            .defence = 10,
            .exp = {2, 3, 4},
            .gold = {20, 22, 24},
            .area = 1,
            .roams = true,
            .fleeable = true,
            .tint = {255, 32, 32},
            .body = "objEyvoFight",
            .bodyY = 185,
            .death = "objEyvoDeath",
            .bubble = Bubble::large,
            .intro = "* Eyvo rings its own bell.",
            .check = "* No sense of depth, so it punches\n  all the way through. Loves a wager.",
            .acts =
                {betting(),
                 {{.label = "* Reason",
                   .text =
                       "* You suggest talking this over.\n* Eyvo has been hit on the head\n  too often to follow."}}},
            .regular = {"* Eyvo is winning against its shadow\n  on points.",
                        "* Eyvo has made the weight. It has\n  made every weight there is.",
                        "* Eyvo winks. Or blinks."},
            .scared = {"* Eyvo looks round for a towel.\n* It ate the towel.", "* Eyvo is counting itself out.",
                       "* Eyvo's mitts have grown heavy."},
            .speech = {"Put 'em up!\nBoth of you!", "Winner eats\nthe loser!", "Stand still!\nOr nearer!\nOr farther!"},
            .hurt = {"Not the eye!", "Oof! Low\nblow!", "Ref! REF!\n...We ate\nthe ref.", "Meh."},
        };
    }

    int attack() override {
        // Uses the same method as the punches themselves, so the first one also comes from a
        // random corner.
        objEyvoPunch::throwFromACorner(world(), boxCentre());
        return 200;
    }
};

} // namespace

void addEyvo(ObjectTypes& types, EnemyTable& table) {
    table.add<Eyvo>(enemy::eyvo);
    types.add<objEyvoFight>("objEyvoFight", bodyData("sprEyvo", 0));
    types.add<DeathDust>("objEyvoDeath", bodyData("sprEyvoHurt", 0), countFirstAreaKill);
    // Registers the type that throwFromACorner() makes; the body and dust above it are the ones
    // named in the row.
    types.add<objEyvoPunch>("objEyvoPunch", bulletData("sprEyvoPunch", 0));
}

} // namespace corvie
