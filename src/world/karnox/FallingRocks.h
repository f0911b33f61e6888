#pragma once

#include "state/Hazard.h"

namespace corvie {

/// A stalactite on its way down. The shadow that made it knows when it has landed.
class objPierceRockFall final : public Instance {
    void create() override;
    void step() override;
};

/// A spot on which stalactites fall, one after another. It darkens as each comes down.
class objPierceRockFallShadow final : public Instance {
    enum Timer { drop = 0 };

    void create() override { rest(); }
    void onTimer(int timer) override;
    void step() override;

    void rest();
    void shatter(objPierceRockFall& rock);

    Handle<objPierceRockFall> rock_;
};

/// The impact, which is the only part that hurts.
class objPierceRockExplode final : public Hazard {
public:
    objPierceRockExplode() : Hazard(harms::fallingRock) {}

private:
    void create() override;
    void step() override;

    int age_ = 0;
};

class ObjectTypes;

void registerFallingRocks(ObjectTypes& types);

} // namespace corvie
