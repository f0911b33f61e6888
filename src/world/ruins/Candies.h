#pragma once

#include "state/GlobalState.h"
#include "state/InteractTrigger.h"

namespace corvie {

/// The candy bowl, which shows whether its last piece is still there.
class objCandies final : public InteractTrigger {
    void step() override {
        frame = global.candy ? 0 : 1;
        InteractTrigger::step();
    }
};

class ObjectTypes;

void registerCandies(ObjectTypes& types);

} // namespace corvie
