/*
 * Enters the townspeople, the signs and doors, the diner and the duelling ground into the registry
 * passed in. Two local helpers build the recurring data: one for slowly animated, solid
 * bystanders, one for obstacles that sort by their y. The scene objects at the end get fixed
 * depths instead.
 */
#include "world/karnox/RegisterTown.h"

#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/common/Prop.h"
#include "world/karnox/Caddow.h"
#include "world/karnox/Diner.h"
#include "world/karnox/DuelGround.h"

namespace corvie {

namespace {

/// In front of every figure, but behind text boxes and battles.
constexpr double limelight = -7000;

// A bystander has no class of its own; name and sprite are all that differ. Both strings are taken
// by value and moved on, so neither may be used after the call.
void addBystander(ObjectTypes& types, std::string name, std::string sprite) {
    addHotspot(types, std::move(name), {.sprite = std::move(sprite), .frameSpeed = 0.05, .solid = true});
}

// Starts from the data of an obstacle and replaces the depth, so the value that obstacle() gave it
// is lost. With no frame speed passed, the speed is zero.
ObjectData fixture(std::string sprite, double frameSpeed = 0) {
    ObjectData data = obstacle(std::move(sprite), frameSpeed);
    data.depth = objProp::depthByY;
    return data;
}

} // namespace

void registerKarnoxTown(ObjectTypes& types) {
    types.add<objCaddow>("objCaddow", fixture("sprCaddowDown"));
    addBystander(types, "objBearNPC", "sprBearNPC");
    addBystander(types, "objSlimeDadNPC", "sprSlimeDadNPC");
    types.add<objProp>("objSlimeSonNPC", fixture("sprSlimeSonNPC", 0.1));
    addHotspot(types, "objWelcomeSign", {.sprite = "sprWelcomeSign", .solid = true});
    addHotspot(types, "objUselessSecret");
    addHotspot(types, "objZoltHouseKnock");
    // Unlike objSpindraDoor below, this door is not marked solid here.
    addHotspot(types, "objKnockableDoor",
               {.sprite = "sprKnockableDoor", .sorting = Sorting::onWall, .frameSpeed = 0.1});
    addHotspot(types, "objSpindraDoor", {.sprite = "sprSpindraDoor", .sorting = Sorting::onWall, .solid = true});

    types.add<objSpindraOW>("objSpindraOW", fixture("sprSpindraDown"));
    addBystander(types, "objRestNPC1", "sprRestNPC1");
    addBystander(types, "objRestNPC2", "sprRestNPC2");
    addBystander(types, "objRestNPC3", "sprRestNPC3");
    types.add<objProp>("objSpindraRestChairLeft", fixture("sprSpindraRestChair"));
    types.add<objSpindraRestChairRight>("objSpindraRestChairRight", fixture("sprSpindraRestChair"));
    // One less than the text box's depth, which puts the answers just in front of it.
    types.add<objGorlathAnswers>("objGorlathAnswers", {.depth = depths::textBox - 1});
    types.add<objZoltScene>("objZoltScene", {.depth = limelight});

    types.add<objZoltBattleTrigger>("objZoltBattleTrigger", {.depth = limelight});
    types.add<objCameraZolt>("objCameraZolt");
}

} // namespace corvie
