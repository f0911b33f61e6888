/*
 * Moves the player's heart and decides what touches it. Each step sets the walking speed, replaces
 * the soul if the box is closing in on it, and lets steer() choose a handler by colour and mode;
 * the handlers set speeds, and collide() keeps the result inside the box. A separate mask follows
 * the soul and passes touching bullets their hit, while hurt() takes the HP and starts the
 * invincible time that draw() shows as blinking.
 */
#include "battle/Soul.h"

#include <algorithm>

#include "battle/BattleBox.h"
#include "battle/BattleObject.h"
#include "battle/Bullet.h"
#include "battle/Fight.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "state/Shakes.h"

namespace corvie {
namespace {

// Each soul picture is followed by its dimmed twin, since draw() adds 1 while blinking: red uses 0
// and 1, orange 2 and 3.
constexpr int redFrame = 0;
constexpr int orangeFrame = 2;
constexpr int jumpingFrame = 10;
constexpr int shieldFrame = 17;
constexpr int invincibleFrames = 30;
constexpr double jumpSpeed = 8;
constexpr Point ringStart{0, -50};

/// How a heavy soul behaves for one direction of gravity.
struct Gravity {
    // In degrees, as setMotion() takes them: 0 is right, 90 up, 180 left and 270 down.
    double direction;
    double angle;
    Key back, forth;  ///< along the floor
    Key jump;         ///< away from it
    Key brake;        ///< cuts a bounce short...
    double braked;    ///< ...to this speed
    double jumpUntil; ///< letting go of `jump` cuts it short until the soul falls this fast
};

/// In the order of `Pull`.
constexpr Gravity gravities[] = {
    {270, 0, Key::Left, Key::Right, Key::Up, Key::Down, 0, 0.3},
    {0, 90, Key::Up, Key::Down, Key::Left, Key::Up, -1, 0.2},
    {180, -90, Key::Up, Key::Down, Key::Right, Key::Left, 0, 0.2},
    {90, 180, Key::Left, Key::Right, Key::Down, Key::Up, 0, 0.2},
};

const Gravity& gravityOf(Pull pull) {
    return gravities[static_cast<int>(pull)];
}

// True where the soul falls along x and runs along y. The heavy handlers use it to choose which of
// hspeed and vspeed is which.
bool sideways(Pull pull) {
    return pull == Pull::left || pull == Pull::right;
}

/// 1 if falling raises the coordinate, -1 if it lowers it.
double fallSign(Pull pull) {
    return pull == Pull::down || pull == Pull::right ? 1 : -1;
}

} // namespace

void objSoul::create() {
    world().make<objSoulMask>(position());
}

bool objSoul::hurt(int damage) {
    if (!canHurt) return false;
    // HP is not held at zero here, so a last hit may leave it negative; the status bar floors it
    // when drawing.
    global.hp -= damage;
    canHurt = false;
    setTimer(recover, invincibleFrames);
    audio().play("sndSoulHurt");
    world().make<objMinorScreenShake>(position());
    return true;
}

void objSoul::convertSpeed(double from, double to) {
    // The sign is kept: from 5 to 2, a speed of -5 becomes -2, and an axis moving at any other
    // speed is left alone.
    if (std::abs(hspeed) == from) hspeed = std::copysign(to, hspeed);
    if (std::abs(vspeed) == from) vspeed = std::copysign(to, vspeed);
}

void objSoul::glideToRing() {
    color = SoulColour::orange;
    mode = SoulMode::glide;
    setTimer(reachRing, 22);
}

void objSoul::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case grazeAgain: break; // it only has to run out
        case recover: canHurt = true; break;
        case reachRing:
            mode = SoulMode::ring;
            // Puts the soul exactly 50 px from the middle, wherever the glide had got to when its
            // 22 steps ran out.
            moveTo(boxCentre() + ringStart);
            break;
    }
}

void objSoul::step() {
    global.soulSpeed = keys().held(Key::X) ? 2 : 4;
    if (fight().gact == BattleState::fightBack) canMove = true;
    // This soul has been destroyed by then and its successor takes over, so nothing more may be
    // done with it.
    if (replaceIfSqueezed()) return;
    steer();
    if (global.MAGIC) graze();
    smashIntoWalls();
}

bool objSoul::replaceIfSqueezed() {
    const objBattleGround& box = fight().box();
    const auto push = [&](double offset, double halfSize) {
        // With a half size of 80 and a change of 5, a soul at offset 75 is past 71 and gets -5; at
        // -75 it gets 5. A box that is not changing pushes by zero, and the soul stays.
        return std::abs(offset) > halfSize - 9 ? -std::copysign(box.change, offset) : 0;
    };
    const Point inward{push(x - box.x, box.x1), push(y - box.y, objBattleGround::y1)};
    if (inward == Point{}) return false;
    destroy();
    // The new soul's create() makes its own mask, so the old one has to go or bullets would meet
    // two. The new soul also starts with default colour, mode and speed.
    world().destroyAll<objSoulMask>();
    world().make<objSoul>(position() + inward);
    return true;
}

void objSoul::steer() {
    if (color == SoulColour::jumping) return steerJumping();
    if (color == SoulColour::red && (mode == SoulMode::free || mode == SoulMode::heavy)) return steerRed();
    if (color != SoulColour::orange) return;
    switch (mode) {
        case SoulMode::free: return steerOrange();
        case SoulMode::heavy: return steerBouncing();
        case SoulMode::ring: return steerOnRing();
        case SoulMode::glide:
            frame = orangeFrame;
            easeToward(boxCentre() + ringStart, 1.0 / 6);
            world().make<objSoulEffect>(position()).frame = frame;
            return;
        case SoulMode::frozen: return;
    }
}

void objSoul::steerRed() {
    frame = redFrame;
    gravity = angle = 0;
    pdir = Pull::down;
    if (mode == SoulMode::heavy) spin_ -= 4;
    if (!canMove) return;
    const auto released = [this](Key key) { return keys().released(key); };
    // Speeds persist between steps, so letting go has to clear them. With Right and Up held,
    // releasing Up stops both axes and the lines below set Right again.
    if (!keys().anyHeld() || std::ranges::any_of(std::array{Key::Left, Key::Right, Key::Up, Key::Down}, released))
        stop();
    if (mode != SoulMode::free) return;
    if (keys().held(Key::Right)) hspeed = global.soulSpeed;
    if (keys().held(Key::Left)) hspeed = -global.soulSpeed;
    if (keys().held(Key::Up)) vspeed = -global.soulSpeed;
    if (keys().held(Key::Down)) vspeed = global.soulSpeed;
}

void objSoul::steerOrange() {
    frame = orangeFrame;
    gravity = angle = 0;
    pdir = Pull::down;
    if (!canMove) return;
    const double pace = fight().poisoned() ? poisonedSpeed : orangeSpeed;
    // Each call replaces the whole motion, so this soul never moves diagonally; with several keys
    // held the last check wins, Down before Up before Left before Right.
    if (keys().held(Key::Right)) setMotion(0, pace);
    if (keys().held(Key::Left)) setMotion(180, pace);
    if (keys().held(Key::Up)) setMotion(90, pace);
    if (keys().held(Key::Down)) setMotion(270, pace);
}

void objSoul::steerOnRing() {
    frame = orangeFrame;
    gravity = angle = 0;
    // Moves with the speed chosen in the step before; the keys read below take effect in the next
    // one.
    orbit(boxCentre(), vel_);
    if (canMove) vel_ = keys().held(Key::Right) ? -global.soulSpeed : keys().held(Key::Left) ? global.soulSpeed : 0;
}

void objSoul::fall(double strength) {
    const Gravity& pull = gravityOf(pdir);
    gravity = strength;
    gravityDirection = pull.direction;
    angle = pull.angle;
    double& running = sideways(pdir) ? vspeed : hspeed;
    // `forth` is the key toward growing coordinates, Right on a level floor and Down on an upright
    // one, hence the positive speed.
    if (keys().held(pull.forth)) running = global.soulSpeed;
    if (keys().held(pull.back)) running = -global.soulSpeed;
}

void objSoul::steerBouncing() {
    frame = orangeFrame;
    if (!canMove) return;
    fall(0.6);
    const Gravity& pull = gravityOf(pdir);
    double& falling = sideways(pdir) ? hspeed : vspeed;
    // Touching the floor within 2 px launches the soul at 8 px a step the other way. Against a
    // gravity of 0.6 it rises for about 13 steps. The brake is read afterwards, so it can cancel a
    // launch in the same step.
    if (wallAt(polar(2, pull.direction))) falling = -jumpSpeed * fallSign(pdir);
    if (keys().pressed(pull.brake)) falling = pull.braked;
}

void objSoul::steerJumping() {
    frame = jumpingFrame;
    if (!canMove) return;
    fall(0.5);
    const Gravity& pull = gravityOf(pdir);
    double& running = sideways(pdir) ? vspeed : hspeed;
    double& falling = sideways(pdir) ? hspeed : vspeed;
    if (keys().held(pull.jump) && wallAt(polar(2, pull.direction))) falling = -jumpSpeed * fallSign(pdir);
    // fall() sets the running speed only while a key is held, so it has to be cleared here or the
    // soul would slide on.
    if (keys().released(pull.back) || keys().released(pull.forth)) running = 0;
    // Pulled down, letting go at a vertical speed of -6 is below 0.3 and cuts it to -1; at 2 the
    // soul is already falling and nothing changes.
    if (keys().released(pull.jump) && falling * fallSign(pdir) < pull.jumpUntil) falling = -1;
}

bool objSoul::wallAt(Point offset) const {
    return touchingAt<BoxWall>(position() + offset) != nullptr;
}

void objSoul::graze() {
    // Fades before the early return, so the outline keeps shrinking away during the pause between
    // grazes.
    flash_ = std::max(flash_ - 0.1, 0.0);
    if (timerLeft(grazeAgain) > 0 || fight().magic.active(Spell::defence)) return;
    const auto grazed = [this](const Bullet* bullet) {
        return bullet->grazeable && bullet->shape().overlaps(Circle{position(), 27});
    };
    // One near bullet is enough and more add nothing: a graze gives 1 TP, then nothing until the
    // 4-step timer has run out.
    if (std::ranges::none_of(world().all<Bullet>(), grazed)) return;
    setTimer(grazeAgain, 4);
    flash_ = 1;
    audio().play("sndTPup");
    fight().magic.gain(1);
}

void objSoul::smashIntoWalls() {
    // A jump leaves the floor at 8 and stays silent; it takes a faster fall to shake the screen.
    if (std::max(std::abs(hspeed), std::abs(vspeed)) <= 10) return;
    if (!world().overlapping<BoxWall>(shape().bounds().grown(10))) return;
    audio().play("sndWallSmash");
    world().make<objMinorScreenShake>(position());
}

// Only the box stops the soul: the furniture of the room behind the battle does not.
void objSoul::collide() {
    const Box room = fight().box().inside();
    const Box heart = shapeAt({}).bounds();
    // The limits allow for the heart's own extent: spanning -8 to 8 in a room from 240 to 400, x
    // stays within 248 to 392. clamp needs the lower limit not to exceed the upper, so the room
    // must be at least as large as the heart.
    const Point kept{std::clamp(x, room.left - heart.left, room.right - heart.right),
                     std::clamp(y, room.top - heart.top, room.bottom - heart.bottom)};
    // Only the blocked axis loses its speed, so the soul can still slide along a wall.
    if (kept.x != x) hspeed = 0;
    if (kept.y != y) vspeed = 0;
    moveTo(kept);
}

void objSoul::draw(Painter& painter) {
    if (color == SoulColour::orange && (mode == SoulMode::ring || mode == SoulMode::glide)) {
        const double radius = distance(boxCentre(), position());
        painter.circleOutline({boxCentre(), radius}, colours::orange);
        painter.circle({boxCentre(), radius / 15}, colours::orange);
        spin_ = directionTo(position(), boxCentre()) + 90;
    }
    // Counts the steps since the hit in groups of five: 0 to 4 are dimmed, 5 to 9 normal, and so
    // on until the soul recovers.
    const bool dimmed = !canHurt && (invincibleFrames - timerLeft(recover)) / 5 % 2 == 0;
    painter.sprite("sprSoul", frame + (dimmed ? 1 : 0), position(), {.angle = angle + spin_});
    if (flash_ > 0) {
        // Starts at the heart's size and grows as it fades: scale 1 at full flash, 1.75 at half.
        painter.sprite("sprSoulOutline", 0, position(), {.scale = 2.5 - 1.5 * flash_, .angle = angle, .alpha = flash_});
    }
    if (fight().magic.active(Spell::defence)) painter.sprite("sprSoul", shieldFrame, position());
}

void objSoulMask::collide() {
    const auto* soul = world().first<objSoul>();
    if (!soul) return;
    const Box hitBox = shape().bounds();
    for (Bullet* bullet : world().all<Bullet>()) {
        // A hit can end this mask in the middle of the loop, so it is checked again before each
        // bullet.
        if (!alive()) return;
        if (bullet->armed() && bullet->threatens(soul->moving()) && bullet->covers(hitBox)) bullet->hit(*this);
    }
}

void registerSoul(ObjectTypes& types) {
    using namespace battleDepth;

    // Frame speed 0 because the frame stands for the kind of soul, which the steering handlers
    // set.
    types.add<objSoul>("objSoul", {.sprite = "sprSoul", .frameSpeed = 0, .depth = soul});
    types.add<objSoulMask>("objSoulMask", {.sprite = "sprSoul", .scale = 0.5, .frameSpeed = 0, .visible = false});
    types.add<objSoulEffect>("objSoulEffect", {.sprite = "sprSoul", .frameSpeed = 0, .depth = soul + 1});
}

} // namespace corvie
