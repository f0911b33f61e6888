#pragma once

#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {

/// The heroine in the overworld. There is one in each room, standing at the spawn point when it starts.
class objMainChar final : public Instance {
public:
    enum Timer { handBack = 4, arrive = 6 };

    static constexpr double walkSpeed = 6;

    bool canMove = false;
    bool move = false; ///< the walking animation runs
    bool slip = false;

    /// False in a cutscene: then `xspeed` and `yspeed` move her, and the scene chooses her sprite.
    bool gameplayOnly = true;
    double xspeed = 0;
    double yspeed = 0;
    bool overall = false; ///< a scene sets her depth

    /// Takes control away and stops her.
    void freeze();
    /// Gives control back that many frames from now.
    void freeIn(int frames) { setTimer(handBack, frames); }

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;

    void holdOrFollowScene();
    void animateWalk();
    void chooseSprite();
    void walk();
    void faceAlongSpeed() const;
};

/// The facing probe: what it overlaps is within the heroine's reach.
class objMainCharMask final : public Instance {
public:
    /// Where it reaches, from her position: her feet and a little way ahead.
    static Box reach(Facing facing);

private:
    void create() override { step(); }
    void step() override;
};

} // namespace corvie
