/*
 * Treats an item list as fixed slots whose first noItem ends the filled part.
 */
#include "menus/Inventory.h"

#include <algorithm>

namespace corvie {

int countItems(std::span<const std::string> slots) {
    return static_cast<int>(std::ranges::find(slots, noItem) - slots.begin());
}

bool carries(std::string_view name) {
    return std::ranges::find(global.item, name) != global.item.end();
}

void appendItem(Slots slots, std::string_view name) {
    if (!isFull(slots)) slots[countItems(slots)] = name;
}

void removeItem(Slots slots, int slot) {
    // Shifting does not clear the last slot, so it is emptied by hand.
    std::shift_left(slots.begin() + slot, slots.end(), 1);
    slots.back() = noItem;
}

} // namespace corvie
