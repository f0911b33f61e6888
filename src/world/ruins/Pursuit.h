#pragma once

#include "world/common/SceneActor.h"

// The heroine's flight through the basement.

namespace corvie {

/// The king at the cellar door: three blows and a breath, for as long as she stays in the room.
class objKnocking final : public Instance {
    enum Timer { knock };

    void create() override { setTimer(knock, 15); }
    void onTimer(int timer) override;

    int knocks_ = 0;
};

/// Zib, waiting in the hallway to show her the way.
class objZibBasement final : public SceneActor {
public:
    void runAhead() { hspeed = 7; }

private:
    void create() override;
    void step() override;
};

/// The maze's countdown. It keeps the unseen king at her back, and shows him when it runs out.
class objTimer final : public Instance {
public:
    bool timing = false;

private:
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    void runOut();

    int framesLeft_ = 85 * World::normalFrameRate;
    double alp_ = 0;
};

class ObjectTypes;

void registerPursuit(ObjectTypes& types);

} // namespace corvie
