#include "world/Register.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Prop.h"
#include "world/common/RoomTo.h"

namespace corvie {

void registerWorld(ObjectTypes& types) {
    types.add<objProp>("objProp", {.scale = 2, .frameSpeed = 0, .depth = objProp::depthByY});
    types.add<objRoomTo>("objRoomTo");
}

} // namespace corvie
