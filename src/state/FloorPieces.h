#pragma once

#include "runtime/Instance.h"
#include "state/GlobalState.h"

// What the heroine knows of the ground. world/ derives the objects from these and gives them their looks.

namespace corvie {

/// Coming near one starts the fade-out; the ExitTable says where it leads.
class ExitMarker : public Instance {};

class ShallowWater : public Instance {};

/// Carries her along while she is free.
class Belt : public Instance {
public:
    explicit Belt(Facing way) : way_(way) {}

    /// Her speeds on this belt. `arrows` is -1, 0 or 1 on each axis, for the keys that are held.
    Point carry(Point speeds, Point arrows) const;

protected:
    /// The player is made first, so this runs after her step and has the last word.
    void step() override;

private:
    Facing way_;
};

/// She slides over it at the speed with which she came, until she is off it or something stops her.
class Ice : public Instance {
public:
    double cmh = 0;
    double cmv = 0;

protected:
    void collide() override;
};

/// Throws her the way that its `angle` points: 0, 90, 180 or 270.
class SteamPad : public Instance {
public:
    struct Launch {
        Facing way;
        Point speed;
        Point flight; ///< from the pad to where she lands
    };

    Launch launch() const;
    /// Overlapping this draws her onto the pad.
    Circle pull() const { return {position(), 35}; }
};

} // namespace corvie
