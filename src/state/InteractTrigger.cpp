#include "state/InteractTrigger.h"

#include "state/MainChar.h"
#include "ui/Keys.h"

namespace corvie {

void InteractTrigger::step() {
    sort();
    const auto* player = world().first<objMainChar>();
    if (!player) return;
    can = touching<objMainCharMask>() != nullptr;
    if (can && player->canMove && acceptPressed(keys())) interact();
}

void InteractTrigger::openDirector() {
    world().make("objGLOBALDIALOGUE", position());
    if (auto* player = world().first<objMainChar>()) player->freeze();
}

void InteractTrigger::sort() {
    switch (sorting_) {
        case Sorting::standing: depth = -y; break;
        case Sorting::onWall: depth = y + 20; break;
        case Sorting::onFloor: depth = y + 90; break;
        case Sorting::asPlaced: break;
    }
}

void addHotspot(ObjectTypes& types, std::string name, const Hotspot& hotspot) {
    const ObjectData data{
        .sprite = hotspot.sprite, .scale = 2, .frameSpeed = hotspot.frameSpeed, .solid = hotspot.solid};
    types.add<InteractTrigger>(std::move(name), data, hotspot.sorting);
}

} // namespace corvie
