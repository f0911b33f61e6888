/*
 * Moves, draws and ends the bones and the sign of the duel. A column's picture and its hit area
 * both come from the height `yy`, and BoneColumn::step() removes it at the wall it is heading for;
 * the gate adds a second piece from above to both. The spike and the sign work differently: a
 * timer or an event changes their state, and step() moves them accordingly.
 */
#include "enemies/duel/Bones.h"

#include <algorithm>

#include "battle/BattleBox.h"
#include "battle/DeathDust.h"
#include "battle/Fight.h"
#include "state/Shakes.h"

namespace corvie {
namespace {

class objOrangeBone final : public BoneColumn {
public:
    void hit(Instance& /*hitBox*/) override { soulHit(*this); }

private:
    void create() override {
        outlastsTurn = true;
        blend = colours::orange;
        yy = chance().real(110, 130);
        cross(chance().real(3, 7));
    }
};

/// Appears beside the box, swings to point into it, draws back and shoots across.
class objBonespike final : public Bullet {
    enum Timer { launch = 0 };

    void create() override {
        const Point offset = position() - boxCentre();
        // The sideways offset is tested first, so a spike at (60, 80) from the middle heads left
        // (180) and not up. One within 50 on both axes falls through to 270, straight down.
        heading_ = offset.x > 50 ? 180 : offset.x < -50 ? 0 : offset.y > 50 ? 90 : 270;
        angle = heading_ + ang_;
        alpha = 0;
        setTimer(launch, 25);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case launch:
                flying_ = true;
                // The negative speed is the drawing back. Gaining 0.5 a step, it passes through 0
                // after 6 steps and reaches the cap of 15 after 36.
                spd_ = -3;
                break;
        }
    }

    void step() override {
        angle = heading_ + ang_;
        // The turn shrinks from 90 by 10 a step, so the spike is in line by its tenth step, well
        // before the launch at 25.
        ang_ = std::max(ang_ - 10, 0.0);
        fade(0.1);
        setMotion(heading_, spd_);
        if (flying_) spd_ = std::min(spd_ + 0.5, 15.0);
        if (!Box{0, 0, 640, 480}.grown(10).contains(position() - view())) destroy();
    }

    double heading_ = 0;
    double ang_ = 90;
    double spd_ = 0;
    bool flying_ = false;
};

class objSunDOWNRopeDeath final : public BattleObject {
    void step() override {
        objPixelDeath::of(*this);
        destroy();
    }
};

/// The sign: lowered on a rope, painted orange, and shot down to fall through the box.
class objSunDOWN final : public Bullet {
    enum Timer { turnOrange = 0, callBlaster = 1 };

    void create() override {
        outlastsTurn = true;
        blend = colours::orange; // its rule, even while it looks white
        audio().play("sndThrow");
        setTimer(turnOrange, 60);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case turnOrange:
                audio().play("sndBink");
                col_ = colours::orange;
                // This starts a chain: the blaster's beam calls objZoltFight::fire() in the duel
                // room, which makes the objZoltShoot that hang() is waiting for.
                setTimer(callBlaster, 30);
                break;
            case callBlaster: world().make("objTBLeftWide", onScreen({-60, 60})); break;
        }
    }

    void step() override {
        if (rope_) return hang();
        // The screen is 480 high, so at 670 the sign has dropped well out of view before the crash
        // and the shake.
        if (y <= view().y + 670) return;
        audio().play("sndWallSmash");
        world().make<objNormalScreenShake>(position());
        destroy();
    }

    void hang() {
        easeToward({x, view().y}, 1.0 / 3);
        if (!world().exists("objZoltShoot")) return;
        // Once this is false, step() skips hang() for good and gravity alone moves the sign. The
        // dying rope is made at the sign's position, where draw() had been painting it.
        rope_ = false;
        gravity = 0.5;
        world().make<objSunDOWNRopeDeath>(position());
    }

    void draw(Painter& painter) override {
        if (rope_) painter.sprite("sprSunDownRope", 0, position(), {.scale = 2});
        painter.sprite(*sprite(), 0, position(), {.scale = 2, .colour = col_});
    }

    Colour col_ = colours::white;
    bool rope_ = true;
};

} // namespace

void drawBone(Painter& painter, Point base, double height, Colour colour) {
    const double up = height < 0 ? -1 : 1;
    // The knob sits 10 short of the tip. With a base at 300, a height of 50 puts it at 260 and a
    // height of -50 at 340. At heights of 10 or less there is no room for a shaft.
    const Point knob{base.x, base.y - height + 10 * up};
    if (std::abs(height) > 10) painter.rectangle({base.x - 3, base.y, base.x + 2, knob.y}, colour);
    painter.sprite("sprBone", 0, knob, {.yscale = up, .colour = colour});
}

void BoneColumn::step() {
    const Box inside = fight().box().inside();
    const Box line = column(0, yy);
    // Only the wall ahead counts, so a bone may start outside the box on the side it comes from.
    if (hspeed > 0 ? line.right > inside.right : line.left < inside.left) destroy();
}

void objBoneGate::send(World& world, Point base, double gapHeight, double pace) {
    auto& gate = world.make<objBoneGate>(base);
    // Height and pace are set after make(), replacing the pace from create().
    gate.yy = gapHeight;
    gate.cross(pace);
}

bool objBoneGate::covers(const Box& hitBox) const {
    // With yy = 60 the lower piece covers 0 to 60 and the upper one 90 to 140, which leaves the
    // gap of 30 between them.
    return BoneColumn::covers(hitBox) || column(yy + gap, top).overlaps(hitBox);
}

void objBoneGate::draw(Painter& painter) {
    BoneColumn::draw(painter);
    // The upper piece hangs from the ceiling, so its height must be negative: with yy = 60 it is
    // 60 + 30 - 140 = -50. That holds while yy is below 110.
    drawBone(painter, {x, y - top}, yy + gap - top, blend);
}

void addBones(ObjectTypes& types) {
    types.add<objOrangeBone>("objOrangeBone", {.depth = battleDepth::bullet});
    types.add<objBoneGate>("objBoneGate", {.depth = battleDepth::bullet});
    types.add<objBonespike>("objBonespike", bulletData("sprBonespike", 0));
    types.add<objSunDOWN>("objSunDOWN", bulletData("sprSunDown", 0, 2));
    types.add<objSunDOWNRopeDeath>("objSunDOWNRopeDeath", bulletData("sprSunDownRope", 0, 2));
}

} // namespace corvie
