#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// Shuts the back way until the lever is pulled. It only shows when she comes close.
class objForcefield final : public Instance {
    void create() override;
    void step() override;
    void draw(Painter& painter) override;
};

class objLever final : public InteractTrigger {
    void create() override { step(); }
    void step() override;
    void interact() override;
};

class ObjectTypes;

void registerForcefield(ObjectTypes& types);

} // namespace corvie
