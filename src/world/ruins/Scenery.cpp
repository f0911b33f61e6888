/*
 * Registers the fixtures of the ruins from data: solid for what stands up, sorted on the floor for
 * what lies flat. The ice has a class of its own, Ice, and is placed at floorDepth.
 */
#include "world/ruins/Scenery.h"

#include "runtime/ObjectTypes.h"
#include "state/FloorPieces.h"
#include "state/InteractTrigger.h"
#include "world/common/Figures.h"

namespace corvie {

void registerRuinsScenery(ObjectTypes& types) {
    addHotspot(types, "objPillar", {.sprite = "sprPillar", .solid = true});
    addHotspot(types, "objFlowerMask", {.sprite = "sprDeadFlowers", .sorting = Sorting::onFloor});
    addHotspot(types, "objDustAndBlood", {.sprite = "sprDustAndBlood", .sorting = Sorting::onFloor});
    addHotspot(types, "objSign1", {.sprite = "sprSign", .solid = true});
    addHotspot(types, "objBench", {.sprite = "sprStoneBench", .solid = true});
    types.add<Ice>("objIce", {.sprite = "sprIce", .frameSpeed = 0, .depth = floorDepth});
}

} // namespace corvie
