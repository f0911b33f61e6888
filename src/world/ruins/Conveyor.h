#pragma once

#include "state/FloorPieces.h"

namespace corvie {

/// A tile of belt. The one picture runs to the right, and is turned for the other three ways.
class objConveyor final : public Belt {
public:
    explicit objConveyor(Facing way) : Belt(way) {
        constexpr double byFacing[] = {270, 0, 180, 90};
        angle = byFacing[static_cast<int>(way)];
    }
};

} // namespace corvie
