/*
 * Animates the two brothers of the duel and the sandstorm around them. For each brother, idle()
 * advances an age and turns it into offsets and poses, and draw() then stacks frames of a single
 * sprite at those offsets. The brothers meet in Zolt's hspeed: a sidestep drives him right,
 * Gorlath's shove throws him left, and slide() brakes both and stops him at his mark. A shot runs
 * through fire(), whose timers govern the trembling and the lowering of the gun.
 */
#include "enemies/duel/Brothers.h"

#include <algorithm>

#include "state/GlobalState.h"

namespace corvie {
namespace {

/// How far a slow breath has lowered the chest. The head follows five frames later; Gorlath's, only until he relaxes.
double breathAt(int age) {
    // Whole-number division makes the chest move in steps of five frames: 0 up to moment 29, then
    // 1, 2, and 3 from 40 to 69, then 2 and 1 before the cycle restarts at 80. Negative ages,
    // which the lagging head passes in at first, count as 0.
    const int moment = std::max(age, 0) % 80;
    return moment < 70 ? std::clamp(moment / 5 - 5, 0, 3) : 16 - moment / 5;
}

/// A step of Zolt's restless jig. The head follows one frame later.
Point jigAt(int age) {
    constexpr Point steps[] = {{0, 0}, {-1, 0}, {-1, 1}, {0, 0}, {1, 0}, {1, 1}};
    // Each step lasts 5 frames, so the jig repeats after 30.
    return steps[age / 5 % std::size(steps)];
}

// These values are frame numbers of Gorlath's sprite and go straight to the painter, so their
// order must match its pictures.
enum GorlathPart { stilts, skull, cigarDull, cigarBright, slouching, armCocked, armHalfOut, armOut };

// A key pose, applied in the one frame when the animation's age equals `moment` and held until the
// next.
struct Lean {
    int moment;
    double body;
    double head;
    GorlathPart pose;
};

constexpr Lean windUpLeans[] = {{2, -1, 0, slouching},  {4, -2, -1, slouching}, {6, -2, -2, armCocked},
                                {7, 0, -1, armHalfOut}, {8, 3, 0, armOut},      {10, 2, 1, armOut},
                                {11, 2, 2, armOut}};
constexpr Lean shoveLeans[] = {{2, 2, 2, armOut},     {4, 2, 1, armOut},       {6, 3, 0, armOut},
                               {7, 0, -1, armCocked}, {8, -2, -2, armHalfOut}, {10, 2, 1, slouching},
                               {11, 2, 2, slouching}};

/// A sheet of sand that blows across everything above the box.
class Sandstorm final : public BattleObject {
public:
    Sandstorm(int pace, double strength) : pace_(pace) { alpha = strength; }

private:
    static constexpr int width = 640;

    void step() override { xx_ = (xx_ + pace_) % width; }

    void draw(Painter& painter) override {
        // The two sheets lie one width apart: at xx_ = 100 they start at -100 and 540, so the
        // second follows on as the first leaves.
        for (const double left : {-xx_, width - xx_}) {
            painter.sprite(*sprite(), 0, onScreen({left, -232}), {.alpha = alpha});
        }
    }

    int pace_;
    int xx_ = 0;
};

class objZoltShoot final : public BattleObject {
    void create() override {
        for (const char* sound : {"sndClick", "sndClick", "sndMonsterHurt"}) audio().play(sound);
    }

    void onAnimationEnd() override { destroy(); }
};

} // namespace

void objZoltFight::start() {
    shake = Shake::ignore;
    if (global.genocide()) headIm = Face::grim;
}

void objZoltFight::fire() {
    world().make<objZoltShoot>(position() + Point{-45, -7});
    // Another shot sets both timers afresh, so shots that come less than 30 frames apart keep the
    // gun raised.
    setTimer(steadyHand, 5);
    setTimer(lowerGun, 30);
}

void objZoltFight::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case lowerGun: aiming = false; break;
        case steadyHand: break; // it only has to run out
    }
}

void objZoltFight::idle() {
    ++age_;
    if (global.genocide()) {
        bodyOffset_.y = breathAt(age_);
        // One value drives both the head's height and the angle of the hanging arm.
        ang_ = headOffset_.y = breathAt(age_ - 5);
    } else {
        swagger();
    }
    slide();
    tremble_ = timerLeft(steadyHand) > 0 ? Point{1.0 * chance().whole(-1, 1), 1.0 * chance().whole(-1, 1)} : Point{};
}

void objZoltFight::swagger() {
    bodyOffset_ = jigAt(age_);
    headOffset_ = jigAt(age_ - 1);
    ang_ = swing_.advance();
}

void objZoltFight::slide() {
    // Takes at most 1 off the speed in either direction without crossing zero; what is left under
    // 1.5 is dropped, so 15 runs down to 2 and then stops.
    hspeed -= std::clamp(hspeed, -1.0, 1.0);
    if (std::abs(hspeed) < 1.5) hspeed = 0;
    const double mark = onScreen({320, 0}).x;
    // The mark is a limit on the left only. If the next move would carry him past it, he is put
    // exactly there.
    if (x + hspeed < mark) {
        x = mark;
        hspeed = 0;
    }
}

void objZoltFight::draw(Painter& painter) {
    const auto part = [&](int shown, Point offset, double turn = 0) {
        painter.sprite(*sprite(), shown, position() + offset, {.scale = 2, .angle = turn, .colour = blend});
    };
    part(legs, {});
    // Drawing order decides what covers what: the hanging arm goes under the trunk, the aiming arm
    // over everything. The latter ignores the body's sway and only trembles.
    if (!aiming) part(swingingArm, bodyOffset_, ang_);
    part(trunk, bodyOffset_);
    // Face starts at 4, right after the four parts, so its value is the frame number.
    part(static_cast<int>(headIm), headOffset_);
    if (aiming) part(aimingArm, tremble_);
}

void objGorlathFight::start() {
    shake = Shake::ignore;
    cigar_ = !world().inRoom(duelRoom);
    blend = cigar_ ? colours::white : colours::black;
    bodyIm_ = slouching;
}

void objGorlathFight::play(Animation animation) {
    animation_ = animation;
    // The moments in the lean tables count from here.
    age_ = 0;
}

void objGorlathFight::windUp() {
    play(Animation::windingUp);
    // The wind-up's last pose is at 11, so he holds it until the shove at 40.
    setTimer(shove, 40);
}

void objGorlathFight::relax() {
    play(Animation::breathing);
    bodyIm_ = slouching;
    headLag_ = 0;
}

void objGorlathFight::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case shove:
            play(Animation::shoving);
            // This replaces whatever speed Zolt has; slide() then brakes him and catches him at
            // the mark.
            for (auto* zolt : world().all<objZoltFight>()) zolt->hspeed = -18;
            break;
    }
}

void objGorlathFight::idle() {
    ++age_;
    cigarGlow_ += 0.05;
    // The glow climbs by 0.05 a frame and starts over after about 39; draw() shows the dull cigar
    // for roughly the first half, below 1.
    if (!below(cigarGlow_, 1.95)) cigarGlow_ = 0;
    if (animation_ == Animation::breathing) {
        bodyOffset_ = {0, breathAt(age_)};
        headOffset_ = {0, breathAt(age_ - headLag_)};
        return;
    }
    for (const Lean& lean : animation_ == Animation::windingUp ? windUpLeans : shoveLeans) {
        if (lean.moment != age_) continue;
        // The leans set only x, so y keeps the value of the last breath.
        bodyOffset_.x = lean.body;
        headOffset_.x = lean.head;
        bodyIm_ = lean.pose;
    }
}

void objGorlathFight::draw(Painter& painter) {
    const auto part = [&](int shown, Point offset) {
        painter.sprite(*sprite(), shown, position() + offset, lookOf(*this));
    };
    part(stilts, {});
    part(bodyIm_, bodyOffset_);
    part(skull, headOffset_);
    if (cigar_) part(below(cigarGlow_, 1) ? cigarDull : cigarBright, headOffset_ * 1.5);
}

void addBrothers(ObjectTypes& types) {
    constexpr double body = battleDepth::body;
    // The last two arguments are pace and strength: the second storm blows twice as fast and is
    // nearly opaque.
    types.add<Sandstorm>("objKarnoxDesertStormBattle", {.sprite = "sprDesertStorm", .depth = body + 3}, 5, 0.5);
    types.add<Sandstorm>("objKarnoxDesertStormBattle2", {.sprite = "sprDesertStorm", .depth = body + 2}, 10, 0.92);
    types.add<objGorlathFight>("objGorlathFight",
                               {.sprite = "sprGorlathFight", .scale = 2, .frameSpeed = 0, .depth = body + 1});
    types.add<objZoltFight>("objZoltFight", bodyData("sprZoltFight", 0));
    types.add<objZoltShoot>("objZoltShoot",
                            {.sprite = "sprZoltShoot", .scale = 2, .frameSpeed = 0.5, .depth = body - 1});
}

} // namespace corvie
