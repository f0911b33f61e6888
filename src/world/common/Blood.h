#pragma once

#include "runtime/World.h"

namespace corvie {

/// A drop of blood: leaps from a wound, and is gone when it has fallen a little below it.
class objBlood final : public Instance {
    void create() override {
        angle = chance().pick({0, 90});
        vspeed = chance().real(-6, -2);
        hspeed = chance().real(-2, 2);
        gravity = 0.25;
        floor_ = y + 10;
        depth = -y - 60;
    }

    void step() override {
        if (y > floor_) destroy();
    }

    double floor_ = 0;
};

class ObjectTypes;

void registerBlood(ObjectTypes& types);

} // namespace corvie
