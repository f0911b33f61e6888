#pragma once

#include <string>

#include "runtime/ObjectTypes.h"

namespace corvie {

/// How something sorts against the figures in a room.
enum class Sorting {
    standing, ///< among them, by its y
    onWall,   ///< behind them, like a door
    onFloor,  ///< behind even that, like a stain
    asPlaced, ///< at whatever depth its type or its room gave it
};

void sortAmongFigures(Instance& thing, Sorting sorting);

/// Something that the heroine can walk up to and press accept at, which opens the director.
/// A derived class that has a step handler of its own calls this one's from it.
class InteractTrigger : public Instance {
public:
    explicit InteractTrigger(Sorting sorting = Sorting::standing) : sorting_(sorting) {}

    /// Whether her facing probe is on it.
    bool can = false;

protected:
    void step() override;
    /// What the press does, while she is free and it is within her reach.
    virtual void interact() { openDirector(); }
    /// Freezes her too.
    void openDirector();

private:
    Sorting sorting_;
};

/// Declares a type that does nothing but open the director: at scale 2, and still unless given a frame speed.
///
///     addHotspot(types, "objBench", {.sprite = "sprStoneBench", .solid = true});
struct Hotspot {
    std::string sprite = {}; ///< without one it is unseen, and a rectangle in the room gives it its reach
    Sorting sorting = Sorting::standing;
    double frameSpeed = 0;
    bool solid = false;
};
void addHotspot(ObjectTypes& types, std::string name, const Hotspot& hotspot = {});

} // namespace corvie
