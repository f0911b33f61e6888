#include "enemies/duel/Blasters.h"

#include <algorithm>

#include "battle/Bullet.h"
#include "battle/Fight.h"
#include "battle/Soul.h"
#include "enemies/duel/Brothers.h"

namespace corvie {
namespace {

struct BlasterKind {
    const char* name;
    double heading;
    double swing; ///< how far it is turned away from its heading at first
    Point scale;
    double beamWidth;  ///< the vertical scale round which its beam pulses
    bool wide = false; ///< one of the duel's, which stop and spin their drum before they fire
    double speed = 22;
    int aimedAfter = 20;
    bool outlastsTurn = true;
};

constexpr BlasterKind blasterKinds[] = {
    {.name = "objTBLeftWide", .heading = 0, .swing = 0, .scale = {2, 1}, .beamWidth = 1, .wide = true},
    // Upside down, so that its grip hangs below once it faces left.
    {.name = "objTBRightWide",
     .heading = 180,
     .swing = 180,
     .scale = {2, -1},
     .beamWidth = 1,
     .wide = true,
     .outlastsTurn = false},
    {.name = "objTBDownWide", .heading = 270, .swing = 270, .scale = {2, 1}, .beamWidth = 1, .wide = true},
    {.name = "objGBDown", .heading = 270, .swing = 180, .scale = {2, 2}, .beamWidth = 2},
    {.name = "objGBRight", .heading = 0, .swing = 180, .scale = {2, 2}, .beamWidth = 2},
    {.name = "objGBRightGiant", .heading = 0, .swing = 180, .scale = {3, 3}, .beamWidth = 3.5, .aimedAfter = 40},
    {.name = "objGBDiagonalDown", .heading = -45, .swing = 180, .scale = {2, 2}, .beamWidth = 2, .speed = 25},
    {.name = "objGBDiagonalUp", .heading = 45, .swing = 180, .scale = {2, 2}, .beamWidth = 2, .speed = 25},
};

/// The beam. At full strength it takes 1 HP and poisons; Defence is no help against it.
class objGBB final : public Bullet {
public:
    /// It stays on that blaster's muzzle through the recoil.
    void shineFrom(Instance& blaster, double width) {
        blaster_ = blaster;
        angle = blaster.angle;
        width_ = width;
    }

    bool armed() const override { return !below(alpha, 1); }

    void hit(Instance& /*hitBox*/) override {
        auto* soul = world().first<objSoul>();
        if (!soul->hurt(1)) return;
        soul->convertSpeed(objSoul::orangeSpeed, objSoul::poisonedSpeed);
        fight().poison();
    }

private:
    enum Timer { dieDown = 0 };
    static constexpr Colour flicker[] = {{0, 128, 0}, colours::green, colours::white, colours::green};

    void create() override {
        xscale = 15;
        alpha = 0.5;
        setTimer(dieDown, 15);
        if (world().inRoom(duelRoom)) {
            blend = flicker[0];
            if (auto* zolt = world().first<objZoltFight>()) zolt->fire();
        }
        audio().setPitch("sndBlasterShoot", 1.7);
        audio().play("sndBlasterShoot");
    }

    void step() override {
        if (timerLeft(dieDown) > 0) {
            pulse();
            fade(0.1);
        } else {
            yscale -= 0.2;
            fade(-0.1);
        }
        if (below(yscale, 0.1)) destroy();
        if (world().inRoom(duelRoom)) blend = flicker[++age_ % std::size(flicker)];
        if (blaster_) easeToward(blaster_->position() + Point{blaster_->hspeed, blaster_->vspeed}, 1);
    }

    void pulse() {
        yscale += shrinking_ ? -0.3 : 0.3;
        if (above(std::abs(yscale - width_), 0.2)) shrinking_ = yscale > width_;
    }

    Handle<Instance> blaster_;
    double width_ = 1;
    bool shrinking_ = false;
    int age_ = 0;
};

/// Slides in from outside the view, swings into line, fires, and is thrown back out by the recoil.
class Blaster final : public AttackObject {
public:
    explicit Blaster(const BlasterKind* kind) : kind_(*kind), spd_(kind->speed), ang_(kind->swing) {}

private:
    enum Timer { slideIn = 0, recoil = 1, aimed = 2, leave = 3, fire = 4 };
    static constexpr int firingLoopStart = 5;
    static constexpr int firingLoopEnd = 8;

    void create() override {
        outlastsTurn = kind_.outlastsTurn;
        xscale = kind_.scale.x;
        yscale = kind_.scale.y;
        angle = kind_.heading + ang_;
        setTimer(slideIn, 1);
        setTimer(aimed, kind_.aimedAfter);
        if (!kind_.wide) return audio().play(chance().pick({"sndBlasterCharge1", "sndBlasterCharge2"}));
        audio().setPitch("sndBlasterCharge1", 1.6);
        audio().play("sndBlasterCharge1");
        for (auto* zolt : world().all<objZoltFight>()) zolt->aiming = true;
    }

    // Its speed changes only here, so that it first moves in the frame after it was made, whatever made it.
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case slideIn:
                spd_ = std::max(spd_ - 1, 0.0);
                ang_ = std::max(ang_ - 15, 0.0);
                setTimer(slideIn, 1);
                break;
            case recoil:
                spd_ -= 2;
                setTimer(recoil, 1);
                break;
            case aimed: cock(); break;
            case fire: return shoot();
            case leave: return destroy();
        }
        setMotion(kind_.heading, spd_);
    }

    void cock() {
        setTimer(slideIn, 0);
        setTimer(leave, 60);
        setTimer(recoil, kind_.wide ? 10 : 1);
        frameSpeed = 0.7;
        if (!kind_.wide) return shoot();
        spd_ = 0;
        setTimer(fire, 8);
    }

    void shoot() { world().make<objGBB>(position()).shineFrom(*this, kind_.beamWidth); }

    void step() override {
        angle = kind_.heading + ang_;
        if (above(frame, firingLoopEnd)) frame = firingLoopStart;
    }

    const BlasterKind& kind_;
    double spd_;
    double ang_;
};

/// Puts the soul on the ring, and keeps firing at whatever height it has there.
class objToxinBarrage final : public AttackObject {
    enum Timer { send = 0, cease = 1 };

    void create() override {
        for (auto* soul : world().all<objSoul>()) soul->glideToRing();
        setTimer(send, 30);
        setTimer(cease, 350);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case send: {
                const bool right = chance().oneIn(2);
                world().make(right ? "objTBRightWide" : "objTBLeftWide",
                             {boxCentre().x + (right ? 360 : -360), soulPosition().y});
                setTimer(send, 25);
                break;
            }
            case cease: setTimer(send, 0); break;
        }
    }
};

} // namespace

void addBlasters(ObjectTypes& types) {
    for (const BlasterKind& kind : blasterKinds) {
        const char* sprite = kind.wide ? "sprBlasterWide" : "sprBlaster";
        types.add<Blaster>(kind.name, {.sprite = sprite, .frameSpeed = 0, .depth = battleDepth::bullet - 2}, &kind);
    }
    types.add<objGBB>("objGBB", {.sprite = "sprBlasterBeam", .frameSpeed = 0, .depth = battleDepth::bullet - 1});
    types.add<objToxinBarrage>("objToxinBarrage");
}

} // namespace corvie
