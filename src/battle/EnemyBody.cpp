/*
 * Holds an enemy's picture at its starting x except while a hit shakes it, and swaps in the hurt
 * sprite on request.
 */
#include "battle/EnemyBody.h"

#include "battle/Fight.h"
#include "runtime/ObjectTypes.h"

namespace corvie {

void EnemyBody::create() {
    xp_ = x;
    blend = fight().enemyColour();
    if (sprite()) normalSprite_ = sprite()->name;
    start();
}

void EnemyBody::step() {
    const auto* shaking = world().first<objBodyShake>();
    if (shaking && shake != Shake::ignore) x = xp_ + shaking->sh();
    // Without this the body would stay 2 pixels off once the shake object is gone.
    if (!shaking && shake == Shake::follow) x = xp_;
    idle();
}

void EnemyBody::showHurt(bool hurt) {
    hurting_ = hurt;
    if (!hurtSprite_.empty()) setSprite(hurt ? hurtSprite_ : normalSprite_);
}

void registerEnemyBody(ObjectTypes& types) {
    types.add<objBodyShake>("objBodyShake", {.visible = false});
}

} // namespace corvie
