/*
 * Gathers the registration of the world's object types in one call: the common ones first, then
 * those of the ruins and karnox folders.
 */
#include "world/Register.h"

#include "world/common/Blood.h"
#include "world/common/Doors.h"
#include "world/common/Prop.h"
#include "world/common/RoomTo.h"
#include "world/common/Spikes.h"
#include "world/karnox/Register.h"
#include "world/ruins/Register.h"

namespace corvie {

void registerWorld(ObjectTypes& types) {
    registerProp(types);
    registerRoomTo(types);
    registerDoors(types);
    registerBlood(types);
    registerSpikes(types);
    registerRuins(types);
    registerKarnox(types);
}

} // namespace corvie
