#pragma once

#include "state/Hazard.h"

namespace corvie {

/// A tile of floor spikes.
class objSpikes final : public Hazard {
public:
    objSpikes() : Hazard(harms::spikes) {}

    bool activated = true;

    bool armed(const objMainChar& /*player*/) const override { return activated; }

private:
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    double dangerLook_ = 0; ///< hers, as of this step
};

/// A tile of the gate that scenes raise behind the heroine.
class objSpikeWall final : public Instance {
public:
    bool blocked = true;

private:
    void create() override;
    void step() override;
};

/// Raises or lowers every spike wall of the room, with a click if any of them moves.
void setSpikeWalls(World& world, bool blocked);

class ObjectTypes;

void registerSpikes(ObjectTypes& types);

} // namespace corvie
