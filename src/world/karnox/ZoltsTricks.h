#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// A bone that stands `height` pixels out of the ground.
void drawRisingBone(Painter& painter, Point ground, double height);

/// What a wrong answer earns: five bones from below, which take her HP away whatever protects her.
class objBoneAttackCutscene final : public Instance {
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    double height_ = 0;
};

/// The cactus that she has to wear through the maze. It drops from the roof, and goes back there.
class objISCactusHead final : public Instance {
public:
    void flyOff() { climb_ = 30; }

private:
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    double height_ = 0; ///< above her head
    double climb_ = -15;
};

class ObjectTypes;

void registerZoltsTricks(ObjectTypes& types);

} // namespace corvie
