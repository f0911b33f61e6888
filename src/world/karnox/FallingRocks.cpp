/*
 * Makes stalactites fall again and again on fixed spots. A shadow waits out a random timer, makes
 * a rock 200 above itself, and grows and darkens while the rock lives. It compares the rock's
 * height with its own each step; once the rock has passed it, it swaps the rock for a short-lived
 * impact and goes back to waiting.
 */
#include "world/karnox/FallingRocks.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

/// Of `sprPierceRock`.
enum Frame { shadow, stalactite, burst, scatter };

} // namespace

void objPierceRockFall::create() {
    xscale = chance().pick({2.0, -2.0});
    frame = stalactite;
    alpha = 0;
}

void objPierceRockFall::step() {
    alpha = std::min(alpha + 0.1, 1.0);
    vspeed += 0.2;
}

void objPierceRockFallShadow::rest() {
    setScale(0);
    alpha = 0;
    setTimer(drop, chance().whole(20, 50));
}

void objPierceRockFallShadow::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case drop:
            rock_ = world().make<objPierceRockFall>({x, y - 200});
            // Sorted by the spot where it will land, not by its own height, so its place among
            // other things does not change on the way down.
            rock_->depth = -y;
            break;
    }
}

void objPierceRockFallShadow::step() {
    objPierceRockFall* rock = rock_.get();
    // After a landing nothing resets rock_, so this relies on the handle yielding null once the
    // rock is destroyed. Until the next drop the shadow keeps the zero scale and alpha that rest()
    // gave it.
    if (!rock) return;
    setScale(std::min(xscale + 0.05, 2.0));
    alpha = std::min(alpha + 0.02, 0.5);
    if (rock->y > y) shatter(*rock);
}

void objPierceRockFallShadow::shatter(objPierceRockFall& rock) {
    // Only the horizontal extent of the view counts. A spot beyond its left or right edge shatters
    // silently.
    if (x >= view().x && x <= view().x + screenWidth) audio().play("sndWallSmash");
    rock.destroy();
    world().make<objPierceRockExplode>(position());
    rest();
}

void objPierceRockExplode::create() {
    frame = burst;
    depth = -y;
}

void objPierceRockExplode::step() {
    ++age_;
    // Two steps to a picture: ages 2 and 3 show burst, 4 and 5 scatter, 6 and 7 burst, and at 8 it
    // is gone.
    frame = age_ / 2 % 2 == 0 ? scatter : burst;
    if (age_ == 8) destroy();
}

void registerFallingRocks(ObjectTypes& types) {
    types.add<objPierceRockFallShadow>("objPierceRockFallShadow", still("sprPierceRock"));
    types.add<objPierceRockFall>("objPierceRockFall", still("sprPierceRock"));
    types.add<objPierceRockExplode>("objPierceRockExplode", still("sprPierceRock"));
}

} // namespace corvie
