/*
 * Gathers the region's object types behind one call. It keeps no state: the same ObjectTypes is
 * passed to one registration function after another, and each adds its own types.
 */
#include "world/karnox/Register.h"

#include "world/karnox/Backdrops.h"
#include "world/karnox/Boat.h"
#include "world/karnox/CactusGag.h"
#include "world/karnox/Caddow.h"
#include "world/karnox/Diner.h"
#include "world/karnox/DuelGround.h"
#include "world/karnox/FallingRocks.h"
#include "world/karnox/Forcefield.h"
#include "world/karnox/Fritlow.h"
#include "world/karnox/Geyser.h"
#include "world/karnox/Gorlath.h"
#include "world/karnox/GorlathStand.h"
#include "world/karnox/GuardStand.h"
#include "world/karnox/HallwayDoubles.h"
#include "world/karnox/Sandman.h"
#include "world/karnox/Scenery.h"
#include "world/karnox/TrapMachine.h"
#include "world/karnox/Zolt.h"
#include "world/karnox/ZoltsTricks.h"

namespace corvie {

// A new group of objects needs its header above and its call here, or this function will not add
// it. One call may add several types: registerFallingRocks() adds the shadow, the rock and the
// impact, each under a name.
void registerKarnox(ObjectTypes& types) {
    registerGorlath(types);
    registerGorlathStand(types);
    registerZolt(types);
    registerHallwayDoubles(types);
    registerZoltsTricks(types);
    registerBackdrops(types);
    registerKarnoxScenery(types);
    registerGeyser(types);
    registerGuardStand(types);
    registerSandman(types);
    registerCactusGag(types);
    registerBoat(types);
    registerForcefield(types);
    registerFallingRocks(types);
    registerFritlow(types);
    registerTrapMachine(types);
    registerCaddow(types);
    registerDiner(types);
    registerDuelGround(types);
}

} // namespace corvie
