/*
 * Registers the town's things to look at as hotspots made of data alone, solid but for the poster,
 * which is sorted on the wall; the water has a class of its own, ShallowWater.
 */
#include "world/ruins/OldTown.h"

#include "runtime/ObjectTypes.h"
#include "state/FloorPieces.h"
#include "state/InteractTrigger.h"

namespace corvie {

void registerOldTown(ObjectTypes& types) {
    addHotspot(types, "objLumibugNPC", {.sprite = "sprLumibugNPC", .frameSpeed = 0.12, .solid = true});
    addHotspot(types, "objJellopodNPC", {.sprite = "sprJellopodNPC", .frameSpeed = 0.06, .solid = true});
    addHotspot(types, "objStall", {.sprite = "sprStall", .solid = true});
    addHotspot(types, "objTelescope", {.sprite = "sprTelescope", .solid = true});
    addHotspot(types, "objStarPoster", {.sprite = "sprStarPoster", .sorting = Sorting::onWall});
    types.add<ShallowWater>("objShallowWater");
}

} // namespace corvie
