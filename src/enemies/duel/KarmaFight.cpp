// The KARMA fight, which only a save file can ask for. It has a body and attacks, but no order of turns: nothing in
// the story makes these attacks.

#include "battle/BattleBox.h"
#include "battle/Fight.h"
#include "enemies/Roster.h"
#include "enemies/Sway.h"
#include "enemies/duel/Bones.h"
#include "enemies/duel/KarmaBody.h"
#include "enemies/duel/TimedAttack.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

constexpr double floorLine = objBattleGround::y1;

/// One frame of contact, with no invincibility after it: takes HP down to 1, then KR down to 1, then her life.
void karmaHit(objFight& fight) {
    if (global.hp > 1 && fight.kr > 1) --global.hp;
    if (global.hp < 2 && fight.kr > 1) {
        global.hp = 1;
        --fight.kr;
    }
    if (global.hp == 1 && fight.kr == 1) global.hp = 0;
    fight.audio().play("sndSoulHurt");
}

class KarmaBone final : public BoneColumn {
public:
    KarmaBone(double height, Colour colour) {
        yy = height;
        blend = colour;
    }

    void hit(Instance& /*hitBox*/) override { karmaHit(fight()); }

private:
    void create() override {
        if (world().exists("objSA4")) cross(7);
    }
};

/// Throws the soul to the floor, gives warning, and drives a row of bones up through it.
class objBoneWallDown final : public TimedAttack {
    static constexpr int warningFrames = 15;

    void create() override {
        outlastsTurn = true;
        audio().play("sndWarning");
        for (auto* soul : world().all<objSoul>()) {
            soul->color = SoulColour::orange;
            soul->pdir = Pull::down;
            soul->canMove = true;
            soul->setMotion(270, 16);
        }
    }

    void play() override {
        if (at(warningFrames)) {
            audio().play("sndThrow");
            attack_ = true;
        }
        if (every(1, 16, 22)) height_ += 5;
        if (at(22)) {
            for (auto* zolt : world().all<objZoltBattleImg>()) zolt->rest();
        }
        if (every(1, 26)) height_ -= 5;
        if (height_ < -5) return destroy();
        if (attack_ && world().overlapping<objSoul>(Box{-30, floorLine - height_, 30, floorLine}.moved(position()))) {
            karmaHit(fight());
        }
    }

    void draw(Painter& painter) override {
        if (!attack_) return painter.rectangleOutline(Box{-65, 30, 65, floorLine}.moved(boxCentre()), colours::red);
        for (int across = -60; across <= 60 && height_ > 0; across += 15) {
            drawBone(painter, boxCentre() + Point{1.0 * across, floorLine}, height_, colours::white);
        }
    }

    bool attack_ = false;
    double height_ = 5;
};

/// The opening: the bone wall, a tunnel of gates, and five rounds of blasters.
class objFirstCrazyAttack final : public TimedAttack {
    using Zolt = objZoltBattleImg;

    void create() override { outlastsTurn = true; }

    void play() override {
        gap_.advance();
        if (auto* zolt = world().first<Zolt>()) conduct(*zolt);
        if (at(5)) send("objBoneWallDown", {{0, 0}});
        if (at(5) || at(40)) audio().play("sndBlasterCharge1");
        if (at(40)) paintSoul(SoulColour::red);
        if (every(3, 42, 78)) objBoneGate::send(world(), boxCentre() + Point{-70, floorLine}, gap_.value);
        sendBlasters();
        if (at(305)) fight().continueScript(5);
    }

    void conduct(Zolt& zolt) const {
        if (at(5)) {
            zolt.perform(Zolt::armDown);
            zolt.hi = Zolt::blazing;
            zolt.flashing = true;
        }
        if (at(20)) zolt.perform(Zolt::armUp);
        if (at(40)) zolt.perform(Zolt::armRight);
        if (at(80)) {
            zolt.perform(Zolt::armLeft);
            zolt.hi = Zolt::cold;
            zolt.flashing = false;
        }
    }

    void sendBlasters() {
        if (at(95)) send("objGBDown", {{-60, -400}, {60, -400}});
        if (at(95) || at(185)) send("objGBRight", {{-400, -60}, {-400, 60}});
        if (at(125)) send("objGBDiagonalDown", {{-350, -350}});
        if (at(125)) send("objGBDiagonalUp", {{-350, 350}});
        if (at(155) || at(185)) send("objGBDown", {{0, -400}});
        if (at(155)) send("objGBRight", {{-400, 0}});
        if (at(215)) send("objGBRightGiant", {{-400, 0}});
    }

    Sway gap_{.value = 50, .pace = 2, .low = 50, .high = 80};
};

class KarmaTurn : public TimedAttack {
protected:
    /// Where the wall on that side meets the floor, from the middle of the box.
    Point corner(Side side) const { return {fight().box().x1 * static_cast<int>(side), floorLine}; }

    void releaseSoul() {
        for (auto* soul : world().all<objSoul>()) soul->canMove = true;
    }
};

struct GateRun {
    int length;
    bool grounded;      ///< the soul starts orange, on the floor
    bool inPairs;       ///< low gates from both sides at once
    int highestGap = 0; ///< of single gates, in tens of pixels
};

class GateTurn final : public KarmaTurn {
public:
    explicit GateTurn(GateRun run) : run_(run) {}

private:
    void create() override { fight().endTurn(run_.length); }

    void play() override {
        if (at(10)) releaseSoul();
        if (at(10) && run_.grounded) groundSoul();
        if (run_.inPairs && every(16, 20)) {
            for (const Side side : {fromLeft, fromRight}) sendGate(side, 15);
        }
        if (!run_.inPairs && every(24, 22)) {
            const Side side = anySide(chance());
            sendGate(side, 10 * chance().whole(1, run_.highestGap));
        }
    }

    void sendGate(Side side, double gap) { objBoneGate::send(world(), boxCentre() + corner(side), gap); }

    // Any lower, and the box would take it for squeezed and put a red one in its place.
    void groundSoul() {
        paintSoul(SoulColour::orange);
        for (auto* soul : world().all<objSoul>())
            soul->y += fight().box().inside().bottom - soul->shape().bounds().bottom;
    }

    GateRun run_;
};

/// Low white bones and tall blue ones by turns, first from the right and then from the left.
class objSA4 final : public KarmaTurn {
    void create() override { paintSoul(SoulColour::orange); }

    void play() override {
        if (at(10)) releaseSoul();
        if (every(25, 22, 72)) send("objBone", {corner(fromRight)});
        if (every(25, 32, 82)) send("objBlueBone", {corner(fromRight)});
        if (every(25, 100, 175)) send("objBone", {corner(fromLeft)});
        if (every(25, 110, 160)) send("objBlueBone", {corner(fromLeft)});
        if (at(175)) fight().endTurn(40);
    }
};

class KarmaZolt final : public Enemy {
    static constexpr int silence = 90; ///< frames before he speaks

    EnemyRow row() const override {
        return {
            .name = "* Zolt",
            .attack = 1,
            .defence = 1,
            .exp = {9999},
            .yieldsWhenWeak = false,
            .dodges = true,
            .boss = true,
            .karma = true,
            .music = "",
            .body = "objZoltBattleImg",
            .bodyY = 240,
            .bubble = Bubble::none,
            .font = "fntZoltSmall",
            .check = "* No hat. No speech. He has been\n  keeping count.",
            .regular = {"* Every grave you dug is standing\n  behind you.", "* His spurs have stopped ringing.",
                        "* It smells of cold powder."},
            .speech = {"..."},
        };
    }

    void enter() override {
        Enemy::enter();
        fight().beginAttack();
    }

    void step() override {
        if (++age_ == silence) say();
    }

    void onSlash() override { world().first<objZoltBattleImg>()->sidestep(); }

    void script() override {
        if (fight().num == 0 && fight().gpos == Command::fight) {
            ++fight().turn;
            fight().box().widen();
            fight().box().stopIn(15);
        }
        say();
    }

    void say() { fight().speak(fight().row().speech.front()); }

    int age_ = 0;
};

} // namespace

void addKarmaFight(ObjectTypes& types, EnemyTable& table) {
    const ObjectData bone{.depth = battleDepth::bullet};
    table.add<KarmaZolt>(enemy::karmaZolt);
    types.add<objZoltBattleImg>("objZoltBattleImg", bodyData("sprZoltKarma", 0));
    types.add<KarmaBone>("objBone", bone, 15, colours::white);
    types.add<KarmaBone>("objBlueBone", bone, 110, colours::cyan);
    types.add<objBoneWallDown>("objBoneWallDown", bone);
    types.add<objFirstCrazyAttack>("objFirstCrazyAttack");
    types.add<GateTurn>("objSA1", {}, GateRun{.length = 140, .grounded = true, .inPairs = true});
    types.add<GateTurn>("objSA2", {}, GateRun{.length = 200, .grounded = true, .inPairs = false, .highestGap = 5});
    types.add<GateTurn>("objSA3", {}, GateRun{.length = 360, .grounded = false, .inPairs = false, .highestGap = 8});
    types.add<objSA4>("objSA4");
}

} // namespace corvie
