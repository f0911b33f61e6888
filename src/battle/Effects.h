#pragma once

#include "battle/BattleObject.h"

namespace corvie {

/// One of the tufts that fly apart when an enemy is spared.
class objDust final : public BattleObject {
    void create() override;
    void step() override;

    Point target_;
    double spd_ = 7;
};

/// A spell's icon, swelling over the enemy as it is cast.
class objSpellVisual final : public BattleObject {
    void step() override;

    int age_ = 0;
};

/// A mote that rises from the enemy, seen only while it is pacified or confused.
class objSpellEffect final : public BattleObject {
    void create() override { vspeed = -4; }
    void step() override;
    void draw(Painter& painter) override;
};

/// A blackout of seven frames between two clicks.
class objZoltTeleportEffect final : public Instance {
    enum Timer { lightsOn = 0 };

    void create() override;
    void onTimer(int timer) override;
    void draw(Painter& painter) override { painter.cover(colours::black); }
};

class ObjectTypes;

void registerEffects(ObjectTypes& types);

} // namespace corvie
