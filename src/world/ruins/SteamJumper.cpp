/*
 * Runs a steam pad through idle, winding up and blowing, and moves the puffs of steam. A heroine
 * touching an idle pad starts a 20-step wind-up, the blow timer then opens 25 steps of blowing,
 * and the rest timer makes the pad idle again. Each blowing step makes one big puff at the pad's
 * own position, and the puff finds its pad by that position to take on a sideways drift.
 */
#include "world/ruins/SteamJumper.h"

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

enum Frame { vent, ventGlowing, wisp, longWisp, jet, gathering };

struct Plume {
    double shift;
    double lean;
    double height;
};

/// By the way that the pad throws: down, right, left, up.
constexpr Plume plumes[] = {{0, 0, 1.5}, {15, -25, 2}, {-15, 25, 2}, {0, 0, 2.5}};

} // namespace

void objSteamJumper::create() {
    depth = -y + 2;
    // Its angle says where it throws. The vent itself is drawn upright, and its mask has to stay with it.
    area = Shape(*sprite(), 0, {}, {2, 2}, 0).bounds();
}

void objSteamJumper::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case blow:
            state_ = State::blowing;
            setTimer(rest, 25);
            break;
        case rest: state_ = State::idle; break;
    }
}

void objSteamJumper::step() {
    ++age_;
    if (state_ == State::blowing) world().make("objSteamBig", position());
    if (state_ == State::idle && touching<objMainChar>()) {
        state_ = State::windingUp;
        setTimer(blow, 20);
    }
}

int objSteamJumper::plumeFrame() const {
    const int count = age_ % 36;
    // At rest the wisp lengthens for 5 steps in every 36. While blowing, the jet takes turns with
    // the gathering frame every 2 steps: counts 2 and 3 give the jet, 4 and 5 do not.
    if (state_ == State::idle) return count >= 10 && count < 15 ? longWisp : wisp;
    return state_ == State::blowing && count / 2 % 2 == 1 ? jet : gathering;
}

void objSteamJumper::draw(Painter& painter) {
    painter.sprite(*sprite(), age_ % 60 < 30 ? vent : ventGlowing, position(), {.scale = 2});
    const Plume& plume = plumes[static_cast<int>(launch().way)];
    painter.sprite(*sprite(), plumeFrame(), {x + plume.shift, y},
                   {.xscale = 2, .yscale = plume.height, .angle = plume.lean});
}

void objSteam::create() {
    vspeed = size_ == Size::big ? chance().real(-7, -4) : chance().real(-4, -2);
    spin_ = chance().real(-1, 1);
    thinning_ = chance().real(0.05, 0.1);
    const auto* pad = size_ == Size::big ? world().nearest<SteamPad>(position()) : nullptr;
    // Only a pad at the very same spot counts, so a big puff made beside a pad gets no sideways
    // speed here.
    if (!pad || pad->position() != position()) return;
    if (pad->launch().way == Facing::right) hspeed = chance().real(4, 7);
    if (pad->launch().way == Facing::left) hspeed = chance().real(-7, -4);
}

void objSteam::step() {
    angle -= spin_;
    alpha -= thinning_;
    if (size_ == Size::big) setScale(xscale + 0.1);
    depth = -y;
    if (alpha < 0) destroy();
}

void registerSteamJumper(ObjectTypes& types) {
    types.add<objSteamJumper>("objSteamJumper", still("sprIlvet"));
    types.add<objSteam>("objSteamBig", {.sprite = "sprSteamPuff", .scale = 1.5}, objSteam::Size::big);
    types.add<objSteam>("objSteamNormal", {.sprite = "sprSteamPuff", .scale = 1.5}, objSteam::Size::normal);
}

} // namespace corvie
