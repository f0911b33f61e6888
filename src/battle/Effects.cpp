/*
 * Animates short-lived battle visuals. Most change scale, alpha or position in each step and
 * destroy themselves at a limit; the blackout ends by timer instead.
 */
#include "battle/Effects.h"

#include <algorithm>

#include "battle/BattleObject.h"
#include "battle/Fight.h"
#include "runtime/ObjectTypes.h"

namespace corvie {

// Each axis rolls its own distance and sign, so the target is at least 50 away on both.
void objDust::create() {
    const auto offset = [this] {
        const double reach = chance().real(50, 120);
        return chance().oneIn(2) ? reach : -reach;
    };
    target_ = position() + Point{offset(), offset()};
}

void objDust::step() {
    moveToward(target_, spd_);
    // The speeds 7, 6.5 and so on down to 0.5 add up to 52.5 pixels, short of even the nearest
    // target at about 71, so a tuft slows to a halt on the way.
    spd_ = std::max(spd_ - 0.5, 0.0);
    fade(-0.05);
}

void objSpellVisual::step() {
    setScale(xscale + 0.2);
    // Full strength for seven steps, fading from the eighth.
    if (++age_ >= 8) fade(-0.1);
}

void objSpellEffect::step() {
    angle += 10;
    // From the registered scale of 2 this gives a life of 40 steps.
    setScale(xscale - 0.05);
    if (!above(xscale, 0)) destroy();
}

void objSpellEffect::draw(Painter& painter) {
    const bool pacified = fight().magic.active(Spell::pacify);
    const bool confused = fight().magic.active(Spell::confusion);
    if (!pacified && !confused) return;
    // White for confusion alone, blue for pacify alone, cyan for both.
    blend = !pacified ? colours::white : confused ? colours::cyan : colours::blue;
    painter.self(*this);
}

void objZoltTeleportEffect::create() {
    audio().play("sndClick");
    setTimer(lightsOn, 7);
}

void objZoltTeleportEffect::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case lightsOn:
            audio().play("sndClick");
            destroy();
            break;
    }
}

void registerEffects(ObjectTypes& types) {
    using namespace battleDepth;

    types.add<objDust>("objDust", {.sprite = "sprDust", .scale = 2, .depth = effect});
    types.add<objSpellVisual>("objSpellVisual", {.sprite = "sprSpells", .scale = 2, .frameSpeed = 0, .depth = effect});
    types.add<objSpellEffect>("objSpellEffect", {.sprite = "sprSpellEffect", .scale = 2, .depth = effect});
    types.add<objZoltTeleportEffect>("objZoltTeleportEffect", {.depth = gameOver});
}

} // namespace corvie
