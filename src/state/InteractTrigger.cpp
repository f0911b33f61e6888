/*
 * Lets things in a room answer the accept key. In each frame a trigger sorts its depth and tests
 * the heroine's facing probe, and a press while she is free calls interact, which opens the
 * director unless a derived class overrides it.
 */
#include "state/InteractTrigger.h"

#include "state/MainChar.h"
#include "ui/Keys.h"

namespace corvie {

void sortAmongFigures(Instance& thing, Sorting sorting) {
    switch (sorting) {
        // At y 200 the three computed depths are -200, 220 and 290; the larger one lies further
        // back.
        case Sorting::standing: thing.depth = -thing.y; break;
        case Sorting::onWall: thing.depth = thing.y + 20; break;
        case Sorting::onFloor: thing.depth = thing.y + 90; break;
        case Sorting::asPlaced: break;
    }
}

void InteractTrigger::step() {
    sortAmongFigures(*this, sorting_);
    const auto* player = world().first<objMainChar>();
    if (!player) return;
    can = touching<objMainCharMask>() != nullptr;
    if (can && player->canMove && acceptPressed(keys())) interact();
}

void InteractTrigger::openDirector() {
    world().make("objGLOBALDIALOGUE", position());
    // With canMove cleared, no other trigger answers the same press.
    freezePlayer(world());
}

void addHotspot(ObjectTypes& types, std::string name, const Hotspot& hotspot) {
    const ObjectData data{
        .sprite = hotspot.sprite, .scale = 2, .frameSpeed = hotspot.frameSpeed, .solid = hotspot.solid};
    types.add<InteractTrigger>(std::move(name), data, hotspot.sorting);
}

} // namespace corvie
