#include "battle/BattleItems.h"

#include <algorithm>

#include "menus/Inventory.h"
#include "menus/ItemTable.h"
#include "runtime/Audio.h"
#include "state/GlobalState.h"

namespace corvie {

std::string battleTextOf(const std::string& itemName) {
    const Item* item = findItem(itemName);
    if (item && !item->battleText.empty()) return std::string(item->battleText);
    if (!item || item->kind == ItemKind::keepsake) return "* " + itemName + " can't be used here.";
    if (!item->heals()) return "* You can't equip items\n  during the fight.";
    const std::string verb = item->kind == ItemKind::food ? "ate" : "reused";
    return "* You " + verb + " the " + itemName + ".\n* " + std::to_string(item->amount) + " HP restored.";
}

int useInBattle(Audio& audio, int slot) {
    const Item* item = findItem(global.item[slot]);
    if (!item || !item->heals()) return 0;
    global.hp = std::min(global.hp + item->amount, global.hpMax);
    audio.play("sndHeal");
    removeItem(global.item, slot);
    return item->amount;
}

} // namespace corvie
