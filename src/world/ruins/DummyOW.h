#pragma once

#include "state/Encounters.h"
#include "state/InteractTrigger.h"
#include "state/MainChar.h"

namespace corvie {

/// The training dummy. It can be fought only during the king's lesson.
class objDummyOW final : public InteractTrigger {
    void create() override {
        if (global.event > StoryEvent::dummyLesson && global.deadDummy) destroy();
    }

    void interact() override {
        if (global.event != StoryEvent::dummyLesson) return;
        auto* player = world().first<objMainChar>();
        player->freeze();
        world().make<objToFight>(player->position());
        global.enemyIndex = enemy::dummy;
    }
};

class ObjectTypes;

void registerDummyOW(ObjectTypes& types);

} // namespace corvie
