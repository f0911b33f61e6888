#pragma once

#include "world/common/HeroineDouble.h"

namespace corvie {

/// The heroine backing away from Lankrig's charge. The end of his battle removes it.
class objCorvieRunaway final : public HeroineDouble {
    enum Timer { backedAway };

    void create() override {
        global.armor_event = "lankrigscared";
        depth = -y;
        hspeed = -4;
        setTimer(backedAway, 3);
    }

    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case backedAway: stop(); break;
        }
    }
};

class ObjectTypes;

void registerCorvieRunaway(ObjectTypes& types);

} // namespace corvie
