#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The credit roll. Up hurries it and Down slows it; after it the game starts again.
class objCredits final : public Instance {
    enum Timer { showRoll = 0, scroll = 1, fade = 2 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    double yy = 0;  ///< how far it has scrolled
    double spd = 1; ///< pixels a frame
    bool text = false;
    double alp = 0;
    double img = 0;
};

class ObjectTypes;

void registerCredits(ObjectTypes& types);

} // namespace corvie
