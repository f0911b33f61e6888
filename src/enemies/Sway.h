#pragma once

#include <algorithm>

#include "runtime/Math.h"

namespace corvie {

/// A value that runs to and fro, turning once it is past either limit.
struct Sway {
    double value;
    double pace; ///< positive while it is rising
    double low;
    double high;

    double advance() {
        value += pace;
        if (above(value, high)) pace = -std::abs(pace);
        if (below(value, low)) pace = std::abs(pace);
        return value;
    }
};

/// An arm's angle. It is pushed back once it is past its reach, so it slows and overshoots before it turns.
struct Swing {
    double push; ///< positive while it is pushed toward greater angles
    double topSpeed;
    double reach;
    double speed = 0;
    double angle = 0;

    double advance() {
        speed += push;
        angle += speed;
        speed = std::clamp(speed, -topSpeed, topSpeed);
        if (above(std::abs(angle), reach)) push = std::copysign(push, -angle);
        return angle;
    }
};

} // namespace corvie
