/*
 * Registers the house's furniture as hotspots made of data alone, and the king's as a type of its
 * own, since that one has to look at how far the story has come.
 */
#include "world/ruins/KingsHouse.h"

#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "state/InteractTrigger.h"

namespace corvie {
namespace {

/// An unseen hotspot round the king, for as long as he stands at his stove.
class objBorvalInteract final : public InteractTrigger {
    void create() override {
        // Still there at houseOpen itself; at a later event it removes itself as it is created.
        if (global.event > StoryEvent::houseOpen) destroy();
    }
};

} // namespace

void registerKingsHouse(ObjectTypes& types) {
    types.add<objBorvalInteract>("objBorvalInteract");
    addHotspot(types, "objFridgeInteract", {.sprite = "sprFridge", .solid = true});
    addHotspot(types, "objBorvalChair", {.sprite = "sprBorvalChair", .frameSpeed = 0.1, .solid = true});
    addHotspot(types, "objYourRoom", {.sprite = "sprYourRoom", .sorting = Sorting::onWall});
    addHotspot(types, "objBorvalBed", {.sprite = "sprBorvalBed", .solid = true});
    addHotspot(types, "objBorvalDiary", {.sprite = "sprBorvalDiary", .solid = true});
    addHotspot(types, "objClosedSoul", {.sprite = "sprClosedSoul", .sorting = Sorting::onWall, .frameSpeed = 0.05});
}

} // namespace corvie
