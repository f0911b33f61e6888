/*
 * Handles what floors and walls do to the heroine: ice slides, water, steam pads and the wall
 * dance. A steam jump goes from onFoot through gliding to flying and back. canMove is cleared when
 * the pad draws her in and walls stop being solid at the launch, so the landing has to restore
 * both.
 */
#include "state/FloorPieces.h"
#include "state/MainChar.h"
#include "state/Solid.h"
#include "state/Warp.h"

namespace corvie {
namespace {

constexpr int glideFrames = 25;
constexpr int framesPerQuarterSpin = 5;

void setWallsSolid(World& world, bool solid) {
    for (objSolid* wall : world.all<objSolid>()) wall->solid = solid;
}

} // namespace

void objMainChar::danceAtWall() {
    if (wallDance) {
        // The count runs from 0 to 3 and turns her up at 2 and down at 0, so she flips every two
        // frames.
        wallCount_ = (wallCount_ + 1) % 4;
        if (wallCount_ == 2) global.dir = Facing::up;
        if (wallCount_ == 0) global.dir = Facing::down;
    }
    wallDance = canMove && keys().held(Key::Down) && keys().held(Key::Up) && !placeFree({x, y - 2});
}

void objMainChar::slide() {
    const auto* ice = world().first<Ice>();
    if (!ice || canMove || !slip) return;
    hspeed = ice->cmh;
    vspeed = ice->cmv;
}

void objMainChar::ripple() {
    waterCount_ = (waterCount_ + 1) % 20;
}

void objMainChar::splash() const {
    if (water && (same(frame, 1) || same(frame, 3))) audio().play("sndWater");
}

void objMainChar::touchWater() {
    if (!touching<ShallowWater>()) return;
    if (!water) audio().play("sndClick");
    water = true;
    // Renewed in each frame that she touches water, so it runs out only after she has left.
    setTimer(dryOff, 2);
}

void objMainChar::runSteamJump() {
    if (jumpstate == Jump::onFoot) {
        if (!canMove && !slip) return; // whatever holds her would set her free in the air
        const auto* pad = world().nearest<SteamPad>(position());
        if (!pad || !shape().overlaps(pad->pull())) return;
        jumpstate = Jump::gliding;
        canMove = slip = false;
        setTimer(handBack, 0); // or the end of a slide would free her in the air
        global.dir = jumpdir_ = pad->launch().way;
    }
    // These are separate tests, so the frame that ends the glide also makes the first call to fly.
    if (jumpstate == Jump::gliding) glideToPad();
    if (jumpstate == Jump::flying) fly();
}

void objMainChar::glideToPad() {
    const auto* pad = world().nearest<SteamPad>(position());
    // A fifth of the remaining distance per frame slows her as she nears the pad: 35 away gives a
    // speed of 7, then 28 away gives 5.6.
    if (pad) moveToward(pad->position(), distance(position(), pad->position()) / 5);
    if (++jumptimer_ < glideFrames) return;

    jumptimer_ = 0;
    jumpstate = Jump::flying;
    audio().play("sndDust");
    setWallsSolid(world(), false);
    yback_ = y;
    if (!pad) return;
    const SteamPad::Launch launch = pad->launch();
    if (launch.speed.x != 0) hspeed = launch.speed.x;
    vspeed = launch.speed.y;
    yback_ += launch.flight.y;
}

void objMainChar::fly() {
    // An upward flight ends once y is less than yback_, the others once it is greater. A sideways
    // launch rises at 8, and gravity takes 0.5 off from the next frame on: after 33 moves she is
    // level with the start, the 34th takes her past it, and 34 * 7 = 238 is the flight that the
    // pad states.
    if (jumpdir_ == Facing::up ? below(y, yback_) : above(y, yback_)) {
        jumpstate = Jump::onFoot;
        y = yback_;
        gravity = 0;
        stop();
        canMove = true;
        setWallsSolid(world(), true);
        return;
    }
    constexpr Facing spin[] = {Facing::left, Facing::down, Facing::right, Facing::up};
    spintimer_ = (spintimer_ + 1) % (4 * framesPerQuarterSpin);
    // The timer wraps at 20, so she faces left at 0, down at 5, right at 10 and up at 15.
    if (spintimer_ % framesPerQuarterSpin == 0) global.dir = spin[spintimer_ / framesPerQuarterSpin];
}

/// The dance key is the warp key as well, so the dance lasts one frame.
void objMainChar::readDanceKey() {
    spookydance = canMove && keys().held(Key::M) && !global.genocide();
    si_ = spookydance ? si_ + 0.4 : 0;
    if (!spookydance) return;
    stop();
    world().make<objWarp>(position());
}

} // namespace corvie
