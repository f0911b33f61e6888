#pragma once

#include <string>

#include "runtime/World.h"

namespace corvie {

/// Scatters between `fewest` and `most` bugs round itself, and is gone.
class BugHive final : public Instance {
public:
    BugHive(std::string bugType, int fewest, int most) : bugType_(std::move(bugType)), fewest_(fewest), most_(most) {}

private:
    void create() override;

    std::string bugType_;
    int fewest_;
    int most_;
};

/// One of the swarm that eats the muskrat.
class objNewBug final : public Instance {
    enum Timer { steer = 0 };

    void create() override;
    void onTimer(int timer) override;
    void step() override { angle = direction(); }

    void steerAtThePrey();
};

/// A bug that has eaten. It wanders over the floor, and scuttles away from the heroine.
class objBug final : public Instance {
    void create() override { pickTarget(); }
    void step() override;
    void collide() override;

    void pickTarget();

    Point target_;
    double pace_ = 1; ///< while it flees this is towards her, and so turns negative
    bool panic_ = false;
};

class ObjectTypes;

void registerBugs(ObjectTypes& types);

} // namespace corvie
