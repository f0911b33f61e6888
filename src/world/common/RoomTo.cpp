#include "world/common/RoomTo.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"

namespace corvie {

/// On the Genocide route the diner is shut: a door takes its marker's place.
void objRoomTo::create() {
    const bool atDiner = world().inRoom("rmDTBegin") && x >= 1060 && x <= 1130 &&
                         world().overlapping<objRoomTo>(Circle{{1100, 220}, 100});
    if (!atDiner || !global.genocide()) return;
    world().make("objSpindraDoor", position());
    destroy();
}

void registerRoomTo(ObjectTypes& types) {
    types.add<objRoomTo>("objRoomTo");
}

} // namespace corvie
