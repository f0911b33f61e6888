#include "world/Register.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Blood.h"
#include "world/common/Doors.h"
#include "world/common/Figures.h"
#include "world/common/Prop.h"
#include "world/common/RoomTo.h"
#include "world/common/Spikes.h"
#include "world/karnox/RegisterCaves.h"
#include "world/karnox/RegisterDesert.h"
#include "world/karnox/RegisterTown.h"
#include "world/ruins/Register.h"

namespace corvie {

void registerWorld(ObjectTypes& types) {
    types.add<objProp>("objProp", {.scale = 2, .frameSpeed = 0, .depth = objProp::depthByY});
    types.add<objRoomTo>("objRoomTo");
    registerDoors(types);
    types.add<objBlood>("objBlood", {.sprite = "sprBlood", .scale = 2});
    types.add<objSpikes>("objSpikes", still("sprSpikes"));
    types.add<objSpikeWall>("objSpikeWall", still("sprSpikeWall"));
    registerRuins(types);
    registerDesert(types);
    registerCaves(types);
    registerKarnoxTown(types);
}

} // namespace corvie
