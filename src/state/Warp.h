#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Takes the heroine to the sentry station: to the spawn point as it stands, if she could have walked there, and
/// otherwise to the west entrance.
class objWarp final : public Instance {
    enum Timer { leave, arrive };

    void create() override { setTimer(leave, 1); }
    void onTimer(int timer) override;
    void draw(Painter& painter) override;
};

class ObjectTypes;

void registerWarp(ObjectTypes& types);

} // namespace corvie
