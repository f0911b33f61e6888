#pragma once

#include <string>

#include "battle/BattleObject.h"

namespace corvie {

/// An enemy as the player sees it; all its numbers are the controller's. It starts with its `blend` set to the
/// enemy's colour. A body that only animates needs no class of its own:
///
///     types.add<EnemyBody>("objPelluFight", bodyData("sprPellu", 0.04), "sprPelluHurt");
class EnemyBody : public BattleObject {
public:
    /// Without a hurt sprite it keeps its picture when it is hit.
    explicit EnemyBody(std::string hurtSprite = {}) : hurtSprite_(std::move(hurtSprite)) {}

    /// True from a landed hit until the enemy answers.
    bool hurting() const { return hurting_; }
    void showHurt(bool hurt);

protected:
    /// In place of the create and step handlers.
    virtual void start() {}
    virtual void idle() {}

    /// What the shake after a hit does to its x. A body that moves sideways by itself has to ignore it.
    enum class Shake { follow, keepLastOffset, ignore };
    Shake shake = Shake::follow;

private:
    void create() final;
    void step() final;

    std::string hurtSprite_;
    std::string normalSprite_;
    double xp_ = 0;
    bool hurting_ = false;
};

inline ObjectData bodyData(std::string sprite, double frameSpeed) {
    return {.sprite = std::move(sprite), .scale = 2, .frameSpeed = frameSpeed, .depth = battleDepth::body};
}

/// Shakes the enemy's body for a second after a hit.
class objBodyShake final : public BattleObject {
public:
    double sh() const { return (duration - timerLeft(end)) / 2 % 2 == 0 ? -2 : 2; }

private:
    enum Timer { end = 2 };
    static constexpr int duration = 30;

    void create() override { setTimer(end, duration); }
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case end: destroy(); break;
        }
    }
};

class ObjectTypes;

void registerEnemyBody(ObjectTypes& types);

} // namespace corvie
