/*
 * Enters the scenery of desert and town that needs no class of its own into the registry passed
 * in. What varies is the data: sprite, frame speed, sorting and whether it blocks the way.
 */
#include "world/karnox/Scenery.h"

#include <string>

#include "runtime/ObjectTypes.h"
#include "state/InteractTrigger.h"
#include "world/common/Prop.h"

namespace corvie {
namespace {

// Bystanders share a slow animation and are solid. The strings are moved into the data, so the
// parameters are empty of use afterwards.
void addBystander(ObjectTypes& types, std::string name, std::string sprite) {
    addHotspot(types, std::move(name), {.sprite = std::move(sprite), .frameSpeed = 0.05, .solid = true});
}

} // namespace

void registerKarnoxScenery(ObjectTypes& types) {
    addHotspot(types, "objLargeCactus", {.sprite = "sprLargeCactus", .solid = true});
    addHotspot(types, "objLargerCactus", {.sprite = "sprLargerCactus", .solid = true});
    addHotspot(types, "objAnimalSkeleton", {.sprite = "sprAnimalSkeleton", .solid = true});
    addBystander(types, "objBearNPC", "sprBearNPC");
    addBystander(types, "objSlimeDadNPC", "sprSlimeDadNPC");
    types.add<objProp>("objSlimeSonNPC", fixture("sprSlimeSonNPC", 0.1));
    addHotspot(types, "objWelcomeSign", {.sprite = "sprWelcomeSign", .solid = true});
    // With no data there is nothing to see: this spot and the next are known by name alone.
    addHotspot(types, "objUselessSecret");
    addHotspot(types, "objZoltHouseKnock");
    // Sorted onto the wall and animated, but not marked solid, unlike objSpindraDoor.
    addHotspot(types, "objKnockableDoor",
               {.sprite = "sprKnockableDoor", .sorting = Sorting::onWall, .frameSpeed = 0.1});
    addHotspot(types, "objSpindraDoor", {.sprite = "sprSpindraDoor", .sorting = Sorting::onWall, .solid = true});
    addBystander(types, "objRestNPC1", "sprRestNPC1");
    addBystander(types, "objRestNPC2", "sprRestNPC2");
    addBystander(types, "objRestNPC3", "sprRestNPC3");
}

} // namespace corvie
