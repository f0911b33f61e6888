#pragma once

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

} // namespace corvie
