/*
 * Turns the making of an object into the handing over of an item: the table pairs an object type
 * with the item that it appends and a side effect to run first.
 */
#include "menus/Pickups.h"

#include <algorithm>

#include "menus/Inventory.h"
#include "runtime/ObjectTypes.h"

namespace corvie {
namespace {

struct Pickup {
    const char* type;
    const char* item;
    // The empty default lets it be called without a test for null.
    void (*sideEffect)() = [] {};
};

constexpr Pickup pickups[] = {
    {"objAddPie", "Snail Pie"},
    {"objGotCandy", "Monster Candy", [] { global.candy = false; }},
    {"objGotKey", "Alley Key"},
    {"objGotPaper", "Weird Paper"},
    {"objGotBorvalKey", "Borval's Key"},
    {"objGotChocolate", "Chocolate"},
    {"objGotBasementKey", "Basement Key"},
    {"objGotGrittle", "Grittle"},
    {"objGotHotDog", "Hot-Dog", [] { global.g -= hotDogPrice(); }},
    {"objGotSpiderDonut", "Spider Donut", [] { global.g -= donutPrice; }},
    {"objGotSpiderCider", "Spider Cider", [] { global.g -= ciderPrice; }},
};

void removeCarrots(World& /*world*/) {
    // remove shifts the kept items forward and fill blanks the tail, so carrot, Grittle, carrot
    // becomes Grittle and two empty slots.
    std::fill(std::remove(global.item.begin(), global.item.end(), "Dirty Carrot"), global.item.end(), noItem);
}

} // namespace

int hotDogPrice() {
    if (!global.genocide()) return 30;
    // Gorlath charges a killer what he likes; once he has left his stand, she simply takes one.
    return global.event == StoryEvent::hotDogStand ? 150 : 0;
}

void registerPickups(ObjectTypes& types) {
    for (const Pickup& pickup : pickups) {
        // The captured reference outlives this call because pickups has static storage.
        types.add<OneShot>(pickup.type, {}, [&pickup](World& /*world*/) {
            pickup.sideEffect();
            appendItem(global.item, pickup.item);
        });
    }
    types.add<OneShot>("objRemoveCarrot", {}, removeCarrots);
}

} // namespace corvie
