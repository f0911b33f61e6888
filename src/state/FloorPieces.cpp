/*
 * Works out how belts, ice and steam pads act on the heroine's motion. Belts rewrite her speeds
 * directly; ice records her speed and takes control away, and her own step then plays the slide; a
 * pad only reports its launch, which she carries out.
 */
#include "state/FloorPieces.h"

#include "state/MainChar.h"

namespace corvie {

// On a belt to the right, holding left gives 4 * (1 - 1) = 0, no key gives 4 and holding right
// gives 8; the speed across the belt stays as it was.
Point Belt::carry(Point speeds, Point arrows) const {
    constexpr double beltSpeed = 4;
    const double along = way_ == Facing::right || way_ == Facing::down ? 1 : -1;
    if (way_ == Facing::right || way_ == Facing::left) return {beltSpeed * (along + arrows.x), speeds.y};
    return {speeds.x, beltSpeed * (along + arrows.y)};
}

void Belt::step() {
    auto* player = world().first<objMainChar>();
    if (!player || !player->canMove || !player->canMenu || !touches(*player)) return;
    const auto axis = [&](Key back, Key forward) {
        return keys().held(back) ? -1.0 : keys().held(forward) ? 1.0 : 0.0;
    };
    const Point speeds =
        carry({player->hspeed, player->vspeed}, {axis(Key::Left, Key::Right), axis(Key::Up, Key::Down)});
    player->hspeed = speeds.x;
    player->vspeed = speeds.y;
}

/// Runs after she has stopped at any wall, so that ice on which she stands still lets go of her.
void Ice::collide() {
    auto* player = world().first<objMainChar>();
    if (!player) return;
    // Recorded whether she touches this ice or not, because her slide reads the speed from the
    // first ice in the room, which need not be the one under her.
    cmh = player->hspeed;
    cmv = player->vspeed;
    if ((cmh == 0 && cmv == 0) || player->jumpstate != Jump::onFoot || !touches(*player)) return;
    player->canMove = false;
    player->slip = true;
    // Renewed in each frame that she moves on the ice, so control comes back two frames after she
    // leaves it or stops.
    player->freeIn(2);
}

SteamPad::Launch SteamPad::launch() const {
    constexpr Launch byQuarterTurn[] = {
        {Facing::right, {7, -8}, {238, 0}},
        {Facing::up, {0, -14}, {0, -200}},
        {Facing::left, {-7, -8}, {-238, 0}},
        {Facing::down, {0, -3}, {0, 160}},
    };
    return byQuarterTurn[std::lround(angle / 90) & 3];
}

} // namespace corvie
