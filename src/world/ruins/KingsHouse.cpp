#include "world/ruins/KingsHouse.h"

#include "state/InteractTrigger.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/ruins/Confrontation.h"
#include "world/ruins/Pursuit.h"

namespace corvie {
namespace {

/// An unseen hotspot round the king, for as long as he stands at his stove.
class objBorvalInteract final : public InteractTrigger {
    void create() override {
        if (global.event > StoryEvent::houseOpen) destroy();
    }
};

void registerFurniture(ObjectTypes& types) {
    types.add<objBorvalInteract>("objBorvalInteract");
    addHotspot(types, "objFridgeInteract", {.sprite = "sprFridge", .solid = true});
    addHotspot(types, "objBorvalChair", {.sprite = "sprBorvalChair", .frameSpeed = 0.1, .solid = true});
    addHotspot(types, "objYourRoom", {.sprite = "sprYourRoom", .sorting = Sorting::onWall});
    addHotspot(types, "objBorvalBed", {.sprite = "sprBorvalBed", .solid = true});
    addHotspot(types, "objBorvalDiary", {.sprite = "sprBorvalDiary", .solid = true});
    addHotspot(types, "objClosedSoul", {.sprite = "sprClosedSoul", .sorting = Sorting::onWall, .frameSpeed = 0.05});
}

void registerBasement(ObjectTypes& types) {
    types.add<objKnocking>("objKnocking");
    types.add<objZibBasement>("objZibBasement", still("sprZibbieOW"));
    types.add<objTimer>("objTimer", {.depth = depths::sceneCover});
    types.add<objChoosingDestiny>("objChoosingDestiny", {.depth = depths::textBox - 1});
    types.add<objSoulJarShard>("objSoulJarShard",
                               {.sprite = "sprSoulJarShard", .scale = 2, .depth = depths::sceneCover});
    types.add<objBorvalWhiteGeno>("objBorvalWhiteGeno", {.depth = depths::sceneCover});
    types.add<objDarkAfterBorval>("objDarkAfterBorval", {.depth = depths::sceneCover});
}

} // namespace

void registerKingsHouse(ObjectTypes& types) {
    registerFurniture(types);
    registerBasement(types);
}

} // namespace corvie
