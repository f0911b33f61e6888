#pragma once

#include "runtime/Instance.h"

namespace corvie {

constexpr int screenWidth = 640;
constexpr int screenHeight = 480;

/// The part of the room that is on screen. Each room starts with a fresh one.
struct View {
    Point origin;
    double angle = 0;
    Handle<Instance> target; ///< kept in the middle, as far as the room's edges allow

    /// The second view, for shakes. While it is shown the room is drawn from its origin, but everything that is
    /// placed by the first view stays where it is, so the whole picture trembles.
    bool secondShown = false;
    Point secondOrigin;
};

} // namespace corvie
