/*
 * Decides whether a touch counts and what it costs; the colour rule and the hit are separate, so a
 * caller has to ask threatens() before hit().
 */
#include "battle/Bullet.h"

#include <algorithm>

#include "battle/Fight.h"
#include "battle/Soul.h"
#include "state/GlobalState.h"

namespace corvie {

bool Bullet::threatens(bool soulMoving) const {
    if (blend == colours::orange) return !soulMoving;
    if (blend == colours::cyan) return soulMoving;
    return true;
}

void Bullet::hit(Instance& hitBox) {
    soulHit(hitBox);
}

void Bullet::soulHit(Instance& absorber) {
    objFight& battle = fight();
    if (battle.magic.active(Spell::defence)) {
        audio().play("sndBink");
        battle.magic.gain(2);
        absorber.destroy();
        return;
    }
    // A hit costs at least 1: attack 5 against a total defence of 9 still passes 1.
    if (auto* soul = world().first<objSoul>()) soul->hurt(std::max(1, battle.atkM - (global.def + global.defb)));
    if (spentOnTouch) deactivate();
}

} // namespace corvie
