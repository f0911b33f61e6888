#pragma once

#include "battle/BattleObject.h"

namespace corvie {

/// The console steps through these by number, so they may hold values without a name; such a soul reads no key.
enum class SoulColour { red = 0, orange = 1, jumping = 5 };
enum class SoulMode {
    glide = -1, ///< orange: on its way to the ring
    free = 0,   ///< red stops when the keys are let go; orange keeps going
    heavy = 1,  ///< orange falls toward `pdir` and bounces; red only spins
    ring = 2,   ///< orange: circles the middle of the box
    frozen = 3,
};
enum class Pull { down, right, left, up };

/// The heart that the player steers. Each enemy turn has a new one.
class objSoul final : public BattleObject {
public:
    static constexpr double orangeSpeed = 5;
    static constexpr double poisonedSpeed = 2;

    SoulColour color = SoulColour::red;
    SoulMode mode = SoulMode::free;
    Pull pdir = Pull::down;
    bool canMove = false; ///< switched on in every frame of the enemy's attack
    bool canHurt = true;  ///< false while it blinks after a hit

    bool moving() const { return hspeed != 0 || vspeed != 0; }
    /// Takes that much HP, with sound, shake and 30 invincible frames. False, and nothing done, during those frames.
    bool hurt(int damage);
    /// On each axis, a speed of exactly `from` becomes `to`: how poison slows the orange soul and lets it go again.
    void convertSpeed(double from, double to);
    /// Turns orange, glides to 50 px above the middle of the box, and from there on runs round it.
    void glideToRing();

private:
    enum Timer { grazeAgain = 2, recover = 5, reachRing = 7 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;
    void draw(Painter& painter) override;

    bool replaceIfSqueezed();
    void steer();
    void steerRed();
    void steerOrange();
    void steerOnRing();
    void steerBouncing();
    void steerJumping();
    /// What the two heavy souls share: gravity, facing, and running along the floor.
    void fall(double strength);
    bool wallAt(Point offset) const;
    void graze();
    void smashIntoWalls();

    double vel_ = 0;   ///< along the ring
    double spin_ = 0;  ///< added to the angle when drawn
    double flash_ = 0; ///< the graze outline's alpha
};

/// What bullets have to touch: half the heart's size.
class objSoulMask final : public BattleObject {
    void step() override { moveTo(soulPosition()); }
    void collide() override;
};

/// An after-image of the gliding soul.
class objSoulEffect final : public BattleObject {
    void step() override { fade(-0.1); }
};

class ObjectTypes;

void registerSoul(ObjectTypes& types);

} // namespace corvie
