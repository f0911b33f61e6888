#pragma once

#include "battle/BattleObject.h"

namespace corvie {

/// A part of an enemy's attack, removed when the turn ends. By itself it is harmless: spawners derive from it.
class AttackObject : public BattleObject {
public:
    /// For the few that are left to end by themselves.
    bool outlastsTurn = false;
};

/// An attack object that hurts when the soul's hit box touches it.
///
/// Its `blend` tells the player the rule, and is the rule: colours::orange hurts only a soul that stands still,
/// colours::cyan only one that moves, and any other colour always.
class Bullet : public AttackObject {
public:
    /// Whether touching the soul uses it up, even while the soul is invincible.
    bool spentOnTouch = false;
    /// Whether passing close to it earns TP.
    bool grazeable = false;

    /// False while it cannot hurt: fading in, or only giving warning.
    virtual bool armed() const { return true; }
    /// Whether it overlaps that box. By default its mask decides; a bullet that is drawn as lines overrides this.
    virtual bool covers(const Box& hitBox) const { return shape().overlaps(hitBox); }
    /// The colour rule.
    bool threatens(bool soulMoving) const;

    /// Runs in every frame in which it is armed, covers the hit box and threatens the soul. By default: the enemy's
    /// attack less the player's defence, and 30 invincible frames; under Defence it costs the soul its hit box.
    virtual void hit(Instance& hitBox);

protected:
    /// The default hit. Under Defence, `absorber` is destroyed instead of any HP being lost.
    void soulHit(Instance& absorber);
};

inline ObjectData bulletData(std::string sprite, double frameSpeed, double scale = 1) {
    return {.sprite = std::move(sprite), .scale = scale, .frameSpeed = frameSpeed, .depth = battleDepth::bullet};
}

} // namespace corvie
