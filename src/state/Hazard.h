#pragma once

#include "runtime/Instance.h"

namespace corvie {

class objMainChar;

/// What one touch of a hazard does. Defence and armour do not count.
struct Harm {
    int hp;
    int safeFrames; ///< nothing hurts her again for this long
};

/// The HazardTable.
namespace harms {
constexpr Harm spikes{4, 90};
constexpr Harm geyser{6, 60};
constexpr Harm fallingRock{6, 55};
constexpr Harm bone{1, 3};
constexpr Harm laser{1, 3};
} // namespace harms

/// Something in a room that hurts the heroine when she overlaps it. She does the rest herself.
class Hazard : public Instance {
public:
    explicit Hazard(Harm itsHarm) : harm(itsHarm) {}

    const Harm harm;

    /// Whether a touch hurts just now: spikes are up, a geyser is high enough.
    virtual bool armed(const objMainChar& /*player*/) const { return true; }
};

} // namespace corvie
