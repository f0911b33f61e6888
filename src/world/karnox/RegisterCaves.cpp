/*
 * Enters the boat ride, the forcefield, the falling rocks and the trap machine into the registry
 * passed in. An entry pairs a class with a name and, for most, starting data such as sprite and
 * depth. A smaller depth is drawn further in front, so the negative depths here lift things above
 * the figures.
 */
#include "world/karnox/RegisterCaves.h"

#include "world/common/Figures.h"
#include "world/karnox/Boat.h"
#include "world/karnox/FallingRocks.h"
#include "world/karnox/Forcefield.h"
#include "world/karnox/Fritlow.h"
#include "world/karnox/TrapMachine.h"

namespace corvie {
namespace {

/// In front of every figure, and behind foreground tiles.
constexpr double airborne = -2000;

} // namespace

void registerCaves(ObjectTypes& types) {
    types.add<objBoatIntro>("objBoatIntro", obstacle("sprLittleBoat"));
    types.add<objCorvieCarryOnBoat>("objCorvieCarryOnBoat", still("sprLittleBoat"));
    types.add<objBoat>("objBoat", still("sprLittleBoat", airborne));
    types.add<objBoatFall>("objBoatFall", still("sprLittleBoat", airborne));
    types.add<objBoatPart>("objBoatPart", still("sprLittleBoat", airborne));
    types.add<objSpikeyBack>("objSpikeyBack", still("sprSpikeyBack"));
    types.add<objSpikeyFront>("objSpikeyFront", {.sprite = "sprSpikeyFront", .scale = 2, .frameSpeed = 0.2});
    types.add<objCorvieFallDown>("objCorvieFallDown", still("sprLittleBoat", airborne));
    types.add<objCorvieFallAfterBoat>("objCorvieFallAfterBoat", still("sprCorvieCarried", airborne));

    types.add<objForcefield>("objForcefield", obstacle("sprForcefieldMaker", 0.25));
    types.add<objLever>("objLever", obstacle("sprLever"));
    types.add<objPierceRockFallShadow>("objPierceRockFallShadow", still("sprPierceRock"));
    types.add<objPierceRockFall>("objPierceRockFall", still("sprPierceRock"));
    types.add<objPierceRockExplode>("objPierceRockExplode", still("sprPierceRock"));
    types.add<objFritlowOW>("objFritlowOW", obstacle("sprFritlow"));

    types.add<objSollowbotMachine>("objSollowbotMachine", still("sprSollowbotMachine"));
    // The puff of smoke has no sprite of its own: it borrows the machine's and picks its frame in
    // create().
    types.add<objSollowbotSmoke>("objSollowbotSmoke", still("sprSollowbotMachine"));
    // No sprite is given, because the object draws its mark and its bone itself and sets its own
    // depth and area.
    types.add<objBoneAttackOW>("objBoneAttackOW");
    types.add<objLaserKarnox>("objLaserKarnox", still("sprLaserOff", airborne));
    // At -1999 the beam lies just behind its emitter at -2000, so the emitter covers the place
    // where the beam starts.
    types.add<objLaserLaserKarnox>("objLaserLaserKarnox", still("sprLaserBeam", airborne + 1));
}

} // namespace corvie
