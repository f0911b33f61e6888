#pragma once

#include <algorithm>

#include "state/MainChar.h"

namespace corvie {

/// A way through a wall that is seen only while the heroine is in it.
class objSecretPassage final : public Instance {
    void create() override {
        alpha = 0;
        depth = y + 20;
    }

    void step() override { alpha = std::clamp(alpha + (touching<objMainChar>() ? 0.1 : -0.1), 0.0, 1.0); }
};

/// The dark of the basement maze, which leaves only a little ring round the heroine.
class objDarkness final : public Instance {
    void draw(Painter& painter) override {
        if (const auto* player = world().first<objMainChar>()) {
            painter.sprite("sprDarkness", 0, player->position(), {.scale = 2, .alpha = 0.95});
        }
    }
};

class ObjectTypes;

void registerConcealment(ObjectTypes& types);

} // namespace corvie
