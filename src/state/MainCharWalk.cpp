/*
 * Turns the held arrow keys into a speed and a facing, and keeps the mask object on the player
 * with a box on the side she faces. walk() sets the speeds first, because faceAlongSpeed() reads
 * them to settle the facing; the mask then picks its box by that same global.dir.
 */
#include "state/MainChar.h"

namespace corvie {
namespace {

/// A diagonal walk keeps the facing, unless that points against one of its keys.
void turnRound(Facing from, Facing to) {
    // Facing left with Down and Right held turns her right; facing down with the same keys leaves
    // her facing down.
    if (global.dir == from) global.dir = to;
}

} // namespace

void objMainChar::walk() {
    stop();
    if (keys().held(Key::Down)) {
        vspeed = walkSpeed;
        turnRound(Facing::up, Facing::down);
    }
    if (keys().held(Key::Up) && placeFree({x, y - 1})) {
        vspeed = -walkSpeed;
        turnRound(Facing::down, Facing::up);
    } else if (keys().held(Key::Up)) {
        // Blocked from above, she still turns to face what stands in her way.
        global.dir = Facing::up;
    }
    if (keys().held(Key::Right)) {
        hspeed = walkSpeed;
        turnRound(Facing::left, Facing::right);
    }
    // Left is read last, so it wins when both sides are held.
    if (keys().held(Key::Left)) {
        hspeed = -walkSpeed;
        turnRound(Facing::right, Facing::left);
    }
    move = hspeed != 0 || vspeed != 0;
    faceAlongSpeed();
}

void objMainChar::faceAlongSpeed() const {
    const bool bothWays = keys().held(Key::Left) && keys().held(Key::Right);
    if (vspeed > 0 && (hspeed == 0 || bothWays)) global.dir = Facing::down;
    if (hspeed > 0 && vspeed == 0) global.dir = Facing::right;
    if (hspeed < 0 && vspeed == 0) global.dir = Facing::left;
    if (hspeed == 0 && vspeed < 0) global.dir = Facing::up;
}

Box objMainCharMask::reach(Facing facing) {
    // Indexed by the number of the facing, so the boxes must keep the enum's order. The first lies
    // below the origin, the next two to its right and left, the last reaches up to it.
    constexpr Box byFacing[] = {{-8, 16, 8, 36}, {0, 15, 24, 29}, {-24, 15, 0, 29}, {-8, 0, 8, 26}};
    return byFacing[static_cast<int>(facing)];
}

void objMainCharMask::step() {
    if (const auto* player = world().first<objMainChar>()) moveTo(player->position());
    area = reach(global.dir);
}

} // namespace corvie
