#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// Gorlath's sentry station and hot-dog stand. He minds it only until she has taken the boat.
class objGorlathStand final : public InteractTrigger {
    enum Frame { front, back, awake, dozing };

    void step() override;
    void draw(Painter& painter) override;

    int steps_ = 0;
};

class ObjectTypes;

void registerGorlathStand(ObjectTypes& types);

} // namespace corvie
