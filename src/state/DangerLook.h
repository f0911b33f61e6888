#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The frame of sprSoul that sits on the heroine's chest; the next is its blink.
constexpr int wornSoulFrame = 23;

/// Touching it turns the danger look on.
class objDangerIn final : public Instance {
    void create() override;
};

/// Touching it turns the danger look off. Unless a room gives it a rectangle, it is the whole room.
class objDangerOut final : public Instance {
    void create() override;
};

/// Darkens the ground, but not the figures on it, in the second half of the danger look.
class objPlayerBlackScreen final : public Instance {
    void draw(Painter& painter) override;
};

/// The hit points, which rise into the view with the danger look.
class objPlayerHpBox final : public Instance {
    void draw(Painter& painter) override;
};

/// The soul's flash as the danger look begins.
class objMainCharSoulBlink final : public Instance {
    void create() override;
    void step() override;
};

class ObjectTypes;

void registerDangerLook(ObjectTypes& types);

} // namespace corvie
