#pragma once

#include <cmath>

#include "runtime/Math.h"

namespace corvie {

/// Where a move by `speeds` from `from` ends, when `from + speeds` is blocked: on each axis that is blocked by itself,
/// it goes up to the solid a pixel at a time (not at all if it stands in one already), and loses that speed; if the two
/// speeds together are still blocked, it loses the horizontal one. `free(place)` says whether the mover would overlap
/// nothing solid there. Instances slide along walls by this, and the walker's search foresees the heroine by it.
template <class Free>
Point slideAlongSolids(Point from, Point& speeds, const Free& free) {
    const auto toContact = [&](double& speed, Point axis) {
        if (speed == 0 || free(from + axis * speed)) return;
        if (free(from)) {
            const Point pixel = axis * (speed > 0 ? 1 : -1);
            for (int moved = 1; !above(moved, std::abs(speed)) && free(from + pixel); ++moved) from = from + pixel;
        }
        speed = 0;
    };
    toContact(speeds.x, {1, 0});
    toContact(speeds.y, {0, 1});
    if (speeds.x != 0 && !free(from + speeds)) speeds.x = 0;
    return from + speeds;
}

} // namespace corvie
