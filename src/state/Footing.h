#pragma once

#include <optional>

#include "runtime/Math.h"

// For the two ways into a room that may put the heroine anywhere: the warp key and a damaged save.

namespace corvie {

class objMainChar;

/// The first spawn point that the ExitTable has for her room and that lies on its floor.
std::optional<Point> firstEntrance(const objMainChar& player);
/// Puts her at the entrance, unless she stands where she could have walked to from there.
void keepWithinWalk(objMainChar& player, Point entrance);

} // namespace corvie
