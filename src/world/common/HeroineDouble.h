#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// Stands in for the heroine while a scene moves her, and wears her armour in the pose that `global.armor_event` names.
class HeroineDouble : public SceneActor {
protected:
    void draw(Painter& painter) override;

    /// Covers that share of the way to the target.
    void glideToward(Point target, double share) { moveTo(position() + (target - position()) * share); }
    /// Shows the heroine again where the double is.
    void putHeroineBack(Facing facing);
};

/// A double that is thrown, flies in an arc and lands in a heap.
class FlungDouble : public HeroineDouble {
protected:
    /// Set when she has landed; a derived class takes it from there.
    static constexpr int getUp = 1;

    void create() override;
    void step() override;

    /// She comes down at the room's `groundY`.
    void fling(Point velocity, double groundY);
    bool flung() const { return flight_ != Flight::held; }

private:
    enum class Flight { held, flying, landed };

    void land();

    Flight flight_ = Flight::held;
    double groundY_ = 0;
};

} // namespace corvie
