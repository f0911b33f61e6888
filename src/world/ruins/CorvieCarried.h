#pragma once

#include "world/common/HeroineDouble.h"

namespace corvie {

/// The heroine on the king's hands, and then on her way over the spikes.
class objCorvieCarried final : public FlungDouble {
    enum Timer { thrown = 0, getUp = FlungDouble::getUp, kingApologises = 2 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
};

class ObjectTypes;

void registerCorvieCarried(ObjectTypes& types);

} // namespace corvie
