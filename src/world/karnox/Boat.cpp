/*
 * Carries the heroine down the falls while the real one stays frozen. objBoatIntro hides her,
 * makes a double that hops in, and ends with a room outro; objBoat is steered past rocks until its
 * timetable or its hit points run out; objBoatFall crashes and throws another double clear, which
 * puts her back. That last double sets global.event to boatRidden, and from then on objBoatIntro
 * and objBoatFall destroy themselves on creation. LadenBoat holds what the two later boats share,
 * and both call its step.
 */
#include "world/karnox/Boat.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/ArmorOverlay.h"
#include "state/Fades.h"
#include "state/HandOvers.h"
#include "state/Shakes.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

/// Of `sprLittleBoat`.
enum Frame { hull = 0, seated = 1, wreck = 9, falling = 10, splinter = 11 };

constexpr std::string_view boatPose = "LittleBoat";
constexpr double belowTheView = 490;
constexpr double spikeHeight = 100;

bool rideIsOver() {
    return global.event >= StoryEvent::boatRidden;
}

} // namespace

void objBoatIntro::create() {
    if (rideIsOver()) return destroy();
    angle = 90;
}

void objBoatIntro::interact() {
    objMainChar& heroine = *world().first<objMainChar>();
    audio().play("sndClick");
    heroine.alpha = 0;
    heroine.freeze();
    world().make<objCorvieCarryOnBoat>(heroine.position());
    boarded_ = true;
    solid = false;
    setMask("sprLittleBoatMHitbox");
    setTimer(fadeOut, 90);
}

void objBoatIntro::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case fadeOut: world().make<objRoomOutro>(viewCentre()); break;
    }
}

void objBoatIntro::step() {
    InteractTrigger::step();
    if (!boarded_) return;
    freezePlayer(world());
    // Tips from 90 to level in twelve steps; max stops the last one, from 2, at 0.
    angle = std::max(angle - 8, 0.0);
    vspeed += 0.05;
}

void objCorvieCarryOnBoat::create() {
    frame = seated;
    global.armor_event = boatPose;
}

void objCorvieCarryOnBoat::step() {
    const auto* boat = world().first<objBoatIntro>();
    if (!boat) return;
    // A latch: once she has touched the circle round the boat she stays seated, held to its
    // position and given its vspeed, without a second test.
    seated_ = seated_ || shape().overlaps(Circle{boat->position(), 8});
    glideToward(boat->position(), seated_ ? 1 : 1.0 / 14);
    vspeed = seated_ ? boat->vspeed : 0; // The boat has yet to make this frame's move.
    depth = -boat->y - 1;
}

void LadenBoat::step() {
    freezePlayer(world());
    // passengerFrame() shows each of frames 1 to 4 for ten steps, so at 25 the passenger is frame
    // 3. A subclass that overrides step must call this one, or the rocking stops.
    ++steps_;
}

void LadenBoat::draw(Painter& painter) {
    drawHullAndPassenger(painter, {.scale = 2});
    drawHerArmor(painter);
}

void LadenBoat::drawHullAndPassenger(Painter& painter, const Look& look) const {
    painter.sprite(*sprite(), hull, position(), look);
    painter.sprite(*sprite(), passengerFrame(), position(), look);
}

void LadenBoat::drawHerArmor(Painter& painter) const {
    drawArmor(world(), painter, boatPose, passengerFrame(), position());
}

void LadenBoat::shed(int splinters, double top, double bottom) {
    for (int i = 0; i < splinters; ++i) {
        world().make<objBoatPart>(position() + Point{chance().real(-5, 5), chance().real(top, bottom)});
    }
}

void LadenBoat::smash(int splinterBursts) {
    for (const char* sound : {"sndWallSmash", "sndSoulHurt", "sndMonsterHurtEcho"}) audio().play(sound);
    world().make<objNormalScreenShake>(position());
    // Each burst is 17 splinters, nine low and eight high, so smash(2) makes 34.
    for (int i = 0; i < splinterBursts; ++i) {
        shed(9, 25, 40);
        shed(8, 0, 15);
    }
}

void objBoat::create() {
    restY_ = y;
    setTimer(leftSpike, chance().whole(15, 30));
    setTimer(laneSpike, 60);
    staging_.start(&objBoat::ridingDown);
}

// The rocks come at random until the lane clears; unless she has wrecked the boat, it drops out of the shaft.
void objBoat::ridingDown() {
    // New rocks stop 80 ticks before the drop. One needs about 74 steps to rise from 490 past -100
    // at 8 a step, so the lane is empty by then.
    if (staging_.at(800)) setTimer(laneSpike, 0);
    if (staging_.at(880)) {
        // Without this stop, the outro at 1020 would still come for a wreck.
        if (ride_ == Ride::broken) return staging_.stop();
        ride_ = Ride::over;
        // bob() sets gravity on each riding step; now that it is no longer called, its last value
        // has to be cleared here.
        gravity = 0;
    }
    if (staging_.at(1020)) {
        world().make<objRoomOutro>(viewCentre());
        staging_.stop();
    }
}

void objBoat::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case leftSpike: passSpike(0, 200, rightSpike); break;
        case rightSpike: passSpike(440, 640, leftSpike); break;
        case laneSpike:
            world().make<objSpikeyFront>({chance().real(250, 360), belowTheView});
            setTimer(laneSpike, chance().whole(45, 90));
            break;
        case recover: canHurt = true; break;
        case clock: staging_.play(); break;
    }
}

void objBoat::passSpike(double left, double right, Timer next) {
    world().make<objSpikeyBack>({chance().real(left, right), chance().real(belowTheView, 640)});
    setTimer(next, chance().whole(15, 30));
}

void objBoat::step() {
    LadenBoat::step();
    ++sinceHit_;
    steer();
    // Checked before the switch, so the step that breaks the boat already moves it as broken. The
    // ride_ test keeps breakUp() from running twice.
    if (ride_ == Ride::riding && boatHp == 0) breakUp();
    switch (ride_) {
        case Ride::riding: bob(); break;
        case Ride::broken: vspeed -= 0.2; break;
        case Ride::over: vspeed += 0.1; break;
    }
}

// Gravity pulls back toward restY_ from more than 2 away and keeps its direction in between, so
// the boat overshoots and goes on rocking. The clamp keeps the swing from building up speed.
// Direction 90 is up and 270 is down.
void objBoat::bob() {
    gravity = 0.25;
    vspeed = std::clamp(vspeed, -2.0, 2.0);
    if (y > restY_ + 2) gravityDirection = 90;
    if (y < restY_ - 2) gravityDirection = 270;
}

void objBoat::steer() {
    const bool left = keys().held(Key::Left);
    const bool right = keys().held(Key::Right);
    const double pace = canHurt ? 4 : 2;
    // Once the ride is broken or over, the keys can no longer set a speed, but letting go of both
    // still stops the sideways drift. While riding, left wins if both are held.
    if (!left && !right) {
        hspeed = 0;
    } else if (ride_ == Ride::riding) {
        hspeed = left ? -pace : pace;
    }
}

void objBoat::collide() {
    stopAtSolids();
    if (canHurt && touching<objSpikeyFront>()) takeHit();
}

void objBoat::takeHit() {
    canHurt = false;
    setTimer(recover, 40);
    sinceHit_ = 0;
    // Held at 0, because step() tests for exactly 0. At 8 to 12 a hit, 100 points last nine to
    // thirteen hits.
    boatHp = std::max(boatHp - chance().whole(8, 12), 0);
    for (const char* sound : {"sndWallSmash", "sndSoulHurt", "sndMonsterHurt"}) audio().play(sound);
    world().make<objMinorScreenShake>(position());
    shed(3, 25, 40);
}

void objBoat::breakUp() {
    ride_ = Ride::broken;
    gravity = 0;
    canHurt = false;
    // The fatal hit set recover to 40; left running, it would make the wreck hurtable again.
    setTimer(recover, 0);
    world().make<objCorvieFallDown>(position());
    smash(1);
}

void objBoat::draw(Painter& painter) {
    if (ride_ == Ride::broken) {
        painter.sprite(*sprite(), wreck, position(), {.scale = 2});
    } else {
        drawHullAndPassenger(painter, {.scale = 2});
        // Dark for ten steps and plain for ten, twice over the 40 steps of recovery.
        const bool blinks = ride_ == Ride::riding && !canHurt && sinceHit_ % 20 < 10;
        if (blinks) drawHullAndPassenger(painter, {.scale = 2, .colour = colours::black, .alpha = 0.4});
        drawHerArmor(painter);
    }
    if (ride_ == Ride::over) return;
    painter.rectangle({20, 10, 120, 15}, colours::red);
    // One unit per point over a red bar of 100: at 37 points the green ends at 57.
    painter.rectangle({20, 10, 20.0 + boatHp, 15}, colours::green);
}

void objBoatFall::create() {
    if (rideIsOver()) return destroy();
    vspeed = 4;
    setTimer(crash, 50);
}

void objBoatFall::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case crash:
            smash(2);
            world().make<objCorvieFallAfterBoat>(position());
            destroy();
            break;
    }
}

void objBoatFall::step() {
    LadenBoat::step();
    vspeed += 0.1;
}

void PassingSpike::step() {
    if (y < -spikeHeight) destroy();
}

void objSpikeyBack::create() {
    frame = chance().whole(0, 5);
    vspeed = -12;
}

void objBoatPart::create() {
    setScale(chance().real(1.5, 2.1));
    frame = splinter;
    hspeed = chance().real(-2, 2);
    vspeed = chance().real(1, 6);
    gravity = 0.25;
    // The splinter still starts downward. Thrown at 6 and slowed by 0.25 a step, it turns after 24
    // steps and then climbs until step() removes it above the top.
    if (world().inRoom("rmDDownfall")) gravityDirection = 90;
}

void objBoatPart::step() {
    if (y < -2) destroy();
}

void objCorvieFallDown::create() {
    frame = falling;
    hspeed = 1;
    vspeed = -5;
    gravity = 0.5;
}

void objCorvieFallDown::step() {
    if (y > 450) world().make(world().provided<HandOvers>().gameOver, position());
}

void objCorvieFallAfterBoat::create() {
    FlungDouble::create();
    global.event = StoryEvent::boatRidden;
    setTimer(thrown, 1);
}

void objCorvieFallAfterBoat::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case thrown: fling({5, -7}, 220); break;
        // The timer shares its number with FlungDouble::getUp, so the base class's timer is
        // answered here. The heroine goes back first, since only then is there someone to free.
        case getUp:
            putHeroineBack(Facing::down);
            if (objMainChar* heroine = player()) heroine->freeIn(4);
            destroy();
            break;
    }
}

void registerBoat(ObjectTypes& types) {
    types.add<objBoatIntro>("objBoatIntro", obstacle("sprLittleBoat"));
    types.add<objCorvieCarryOnBoat>("objCorvieCarryOnBoat", still("sprLittleBoat"));
    types.add<objBoat>("objBoat", still("sprLittleBoat", airborneDepth));
    types.add<objBoatFall>("objBoatFall", still("sprLittleBoat", airborneDepth));
    types.add<objBoatPart>("objBoatPart", still("sprLittleBoat", airborneDepth));
    types.add<objSpikeyBack>("objSpikeyBack", still("sprSpikeyBack"));
    types.add<objSpikeyFront>("objSpikeyFront", {.sprite = "sprSpikeyFront", .scale = 2, .frameSpeed = 0.2});
    types.add<objCorvieFallDown>("objCorvieFallDown", still("sprLittleBoat", airborneDepth));
    types.add<objCorvieFallAfterBoat>("objCorvieFallAfterBoat", still("sprCorvieCarried", airborneDepth));
}

} // namespace corvie
