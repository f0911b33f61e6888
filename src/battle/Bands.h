#pragma once

#include <span>

#include "runtime/Math.h"

namespace corvie {

/// A row of a table that turns a distance into a value: `value` holds for distances above `beyond`.
struct Band {
    double beyond;
    double value;
};

/// The rows go from far to near; the last one also holds for anything nearer.
constexpr double valueAt(std::span<const Band> bands, double distance) {
    for (const Band& band : bands) {
        if (above(distance, band.beyond)) return band.value;
    }
    return bands.back().value;
}

} // namespace corvie
