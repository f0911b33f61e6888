/*
 * Builds the three pages of a sale from a Ware: "No" closes at askPrice, tellOutcome only words
 * the result, and settleUp tests gold and pockets again before it makes the pickup, so both must
 * keep the same conditions.
 */
#include "scenes/Sale.h"

#include "dialogue/Vocabulary.h"
#include "menus/Inventory.h"
#include "menus/Pickups.h"

namespace corvie::scenes {

Ware spiderDonut() {
    return {"Spider Donut", [] { return donutPrice; }, "objGotSpiderDonut"};
}

Ware spiderCider() {
    return {"Spider Cider", [] { return ciderPrice; }, "objGotSpiderCider"};
}

Ware hotDog() {
    return {"Hot-Dog", hotDogPrice, "objGotHotDog", "* Your pockets is full."};
}

Page askPrice(const Ware& ware) {
    // Captures a copy, because the page calls this after the reference may be gone.
    const auto price = [ware] { return "* " + std::to_string(ware.price()) + " G."; };
    return ask(price, "Yes", "No").resetCursor().closeOnRight(4);
}

Page tellOutcome(const Ware& ware) {
    return say("* (You got " + ware.name + "!)")
        .when([ware] { return global.g < ware.price(); }, "* You don't have enough\n  money.")
        .when(pocketsFull, ware.noRoom);
}

Page settleUp(const Ware& ware) {
    return close(4).then([ware](Director& d) {
        if (global.g >= ware.price() && !pocketsFull()) d.world().make(ware.pickup, d.position());
    });
}

} // namespace corvie::scenes
