#pragma once

#include <string>

#include "runtime/ObjectTypes.h"

// Object data for what stands in a room. All of it is drawn at twice its sprite's size.

namespace corvie {

/// Behind every figure and stain, in front of a room's painted darkness.
constexpr double floorDepth = 2000;
/// In front of every figure, and behind foreground tiles.
constexpr double airborneDepth = -2000;
/// In front of every figure, but behind text boxes and battles.
constexpr double weatherDepth = -6000;
/// In front of every figure and the weather, but behind text boxes and battles.
constexpr double limelight = -7000;

inline ObjectData animated(std::string sprite, double frameSpeed, double depth = 0) {
    return {.sprite = std::move(sprite), .scale = 2, .frameSpeed = frameSpeed, .depth = depth};
}

inline ObjectData still(std::string sprite, double depth = 0) {
    return animated(std::move(sprite), 0, depth);
}

/// The heroine stops at it as at a wall.
inline ObjectData obstacle(std::string sprite, double frameSpeed = 0) {
    return {.sprite = std::move(sprite), .scale = 2, .frameSpeed = frameSpeed, .solid = true};
}

} // namespace corvie
