/*
 * Applies the chosen item as soon as the object is created: narrates, heals if the item can, and
 * destroys itself.
 */
#include "battle/BattleItems.h"

#include <algorithm>

#include "battle/Fight.h"
#include "menus/Inventory.h"
#include "menus/ItemTable.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

// The order of the tests matters: an item's own text wins over the stock lines, and the unknown
// name must be ruled out before kind and heals() are read.
std::string battleTextOf(const std::string& itemName) {
    const Item* item = findItem(itemName);
    if (item && !item->battleText.empty()) return std::string(item->battleText);
    if (!item || item->kind == ItemKind::keepsake) return "* " + itemName + " can't be used here.";
    if (!item->heals()) return "* You can't equip items\n  during the fight.";
    const std::string verb = item->kind == ItemKind::food ? "ate" : "reused";
    return "* You " + verb + " the " + itemName + ".\n* " + std::to_string(item->amount) + " HP restored.";
}

} // namespace

void objEatInFight::create() {
    objFight& battle = fight();
    // A reference into the item list, so it must not be used after removeItem.
    const std::string& name = global.item[battle.itpos];
    battle.narrate(battleTextOf(name));
    if (const Item* item = findItem(name); item && item->heals()) {
        // The cap applies to HP alone: at 15 of 20 HP, a 10 HP item adds 5 to hp but 10 to kr.
        global.hp = std::min(global.hp + item->amount, global.hpMax);
        battle.kr += item->amount;
        audio().play("sndHeal");
        removeItem(global.item, battle.itpos);
    }
    destroy();
}

void registerBattleItems(ObjectTypes& types) {
    types.add<objEatInFight>("objEatInFight", {.visible = false});
}

} // namespace corvie
