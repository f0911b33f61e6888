#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// The short skeleton. Nobody talks to him: he starts every conversation himself, as soon as she is in earshot.
class objZolt final : public WalkingActor {
public:
    enum Timer {
        speak = 0,
        // As he marches off, she comes out from behind the cactus: each of these sets the next.
        leadHerOut = 1,
        leadHerDown = 2,
        leaveThemAlone = 3,
        // His greeting, likewise.
        pounce = 4,
        seize = 5,
        throwDown = 6,
        recover = 7,
        nextTalk = 8,
    };

    objZolt() : WalkingActor("sprZolt") {}

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;

    void watchFor(const objMainChar& heroine);
    void startScene(StoryEvent event);
    void leadHer(int timer, objMainChar& heroine);
    void manhandle(int timer, objMainChar& heroine);
};

class ObjectTypes;

void registerZolt(ObjectTypes& types);

} // namespace corvie
