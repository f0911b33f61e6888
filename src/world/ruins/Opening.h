#pragma once

#include "world/common/HeroineDouble.h"

namespace corvie {

/// The game's first scene: out of a white glare she stirs, gets to her feet and becomes the player.
class objCorvieWakeUp final : public HeroineDouble {
    enum Timer { nextBeat, lieStill };

    void create() override;
    void onTimer(int timer) override;
    void step() override { glare_ -= 0.025; }
    void draw(Painter& painter) override;

    void awaitBeat();
    void playBeat();

    std::size_t beat_ = 0;
    double glare_ = 0;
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
    void onTimer(int /*timer*/) override { stop(); }
    void step() override;
};

class ObjectTypes;

void registerOpening(ObjectTypes& types);

} // namespace corvie
