#include "state/Register.h"

#include "state/FirstGlobals.h"
#include "state/MainChar.h"
#include "state/Solid.h"

namespace corvie {

void registerState(ObjectTypes& types) {
    types.add<objFirstGlobals>("objFirstGlobals");
    types.add<objFirstGlobalsNoName>("objFirstGlobalsNoName");
    types.add<objSolid>("objSolid", {.solid = true, .visible = false});
    types.add<objMainChar>("objMainChar", {.scale = 2, .frameSpeed = 0, .madeFirst = true});
    types.add<objMainCharMask>("objMainCharMask", {.visible = false});
}

} // namespace corvie
