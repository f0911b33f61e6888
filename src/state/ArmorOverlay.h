#pragma once

#include <string>
#include <string_view>

#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {

/// "0" to "3": the pose of a plain walk, and the end of its sprite's name.
inline std::string facingDigit(Facing facing) {
    return std::to_string(static_cast<int>(facing));
}

/// Draws the worn armour over the heroine or her double. An armour with no picture for that pose shows nothing.
inline void drawArmor(World& world, Painter& painter, std::string_view pose, double frame, Point at, double alpha = 1) {
    const std::string name = "spr_" + global.armor + '_' + std::string(pose);
    if (world.assets().hasSprite(name)) painter.sprite(name, frame, at, {.scale = 2, .alpha = alpha});
}

} // namespace corvie
