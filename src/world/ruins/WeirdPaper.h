#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The Weird Paper, unfolded over the whole view until the player puts it away.
class objWeirdPaper final : public Instance {
    void step() override;
    void draw(Painter& painter) override;
};

class ObjectTypes;

void registerWeirdPaper(ObjectTypes& types);

} // namespace corvie
