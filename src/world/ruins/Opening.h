#pragma once

#include "runtime/Timetable.h"
#include "world/common/HeroineDouble.h"

namespace corvie {

/// The game's first scene: out of a white glare she stirs, gets to her feet and becomes the player.
class objCorvieWakeUp final : public HeroineDouble {
    enum Timer { clock, lieStill };

    void create() override;
    void onTimer(int timer) override;
    void step() override { glare_ -= 0.025; }
    void draw(Painter& painter) override;

    void wakingUp();
    void strikePose(int pose, std::string_view jolt);

    double glare_ = 0;
    Staging<objCorvieWakeUp> staging_{*this, clock};
};

/// Sets the first two rooms up for how far the story has come, and starts the closing talk in the last.
/// A room lists it after the actors that it may remove.
class objBigEventMaker final : public SceneActor {
    void create() override;
    void step() override;
};

/// Zib, back at the flower bed after the king's blow. It ducks behind a pillar as the heroine comes near.
class objZibHiding final : public SceneActor {
    enum Timer { hidden };

    void create() override;
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case hidden: stop(); break;
        }
    }
    void step() override;
};

class ObjectTypes;

void registerOpening(ObjectTypes& types);

} // namespace corvie
