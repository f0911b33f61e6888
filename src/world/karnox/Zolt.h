#pragma once

#include "runtime/Timetable.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// The short skeleton. Nobody talks to him: he starts every conversation himself, as soon as she is in earshot.
class objZolt final : public WalkingActor {
public:
    enum Timer { speak, clock, nextTalk };

    objZolt() : WalkingActor("sprZolt") {}

    // Each is what follows the page that closes on it.
    void leadHerOut() { staging_.start(&objZolt::leadingHerOut); }
    void pounce() { staging_.start(&objZolt::pouncing); }

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;

    void watchFor(const objMainChar& heroine);
    void startScene(StoryEvent event);
    void leadingHerOut();
    void pouncing();
    void speakUp();

    Staging<objZolt> staging_{*this, clock};
};

class ObjectTypes;

void registerZolt(ObjectTypes& types);

} // namespace corvie
