#include "world/ruins/OldTown.h"

#include "state/FloorPieces.h"
#include "world/common/Figures.h"
#include "world/ruins/Bugs.h"
#include "world/ruins/LankrigOW.h"
#include "world/ruins/Musklin.h"
#include "world/ruins/Townsfolk.h"
#include "world/ruins/ZibTalk.h"

namespace corvie {
namespace {

void registerSights(ObjectTypes& types) {
    types.add<objPondrelNPC>("objPondrelNPC", obstacle("sprPondrelNPC", 0.1));
    types.add<objEyvoNPC>("objEyvoNPC", obstacle("sprEyvoNPC"));
    types.add<objBrivelNPC>("objBrivelNPC", obstacle("sprBrivelNPC", 0.1));
    addHotspot(types, "objLumibugNPC", {.sprite = "sprLumibugNPC", .frameSpeed = 0.12, .solid = true});
    addHotspot(types, "objJellopodNPC", {.sprite = "sprJellopodNPC", .frameSpeed = 0.06, .solid = true});
    addHotspot(types, "objStall", {.sprite = "sprStall", .solid = true});
    addHotspot(types, "objTelescope", {.sprite = "sprTelescope", .solid = true});
    addHotspot(types, "objStarPoster", {.sprite = "sprStarPoster", .sorting = Sorting::onWall});
}

void registerWaterfall(ObjectTypes& types) {
    types.add<ShallowWater>("objShallowWater");
    types.add<objMusklinBugged>("objMusklinBugged", still("sprMusklinFallnDie"));
    types.add<objMusklinDeath>("objMusklinDeath1", still("sprMusklinDeath1"), colours::black);
    types.add<objMusklinDeath>("objMusklinDeath2", still("sprMusklinDeath2"), colours::white);
    types.add<objMusklinDeath>("objMusklinDeath3", still("sprMusklinDeath3"), colours::red);
    types.add<objMusklinDeath>("objMusklinDeath4", still("sprMusklinDeath4"), colours::grey);
    types.add<objBloodPuddle>("objBloodPuddle", still("sprBloodPuddle"));
    types.add<objBloodExplosion>("objBloodExplosion");
    types.add<BugHive>("objNewBugHive", {}, "objNewBug", 20, 20);
    types.add<objNewBug>("objNewBug", {.sprite = "sprBug", .depth = -5000});
    types.add<BugHive>("objBugHive", {}, "objBug", 15, 45);
    types.add<objBug>("objBug", {.sprite = "sprBug", .frameSpeed = 0});
}

} // namespace

void registerOldTown(ObjectTypes& types) {
    registerSights(types);
    registerWaterfall(types);
    types.add<objZibTalk>("objZibTalk", still("sprZibbieOW"));
    types.add<objLankrigOW>("objLankrigOW", still("sprLankrigOW"));
}

} // namespace corvie
