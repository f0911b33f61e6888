#pragma once

#include <span>
#include <string>

#include "state/GlobalState.h"

namespace corvie {

/// The Inventory or the StorageBox. Filled slots stay in front.
using Slots = std::span<std::string>;

inline bool isFull(std::span<const std::string> slots) {
    return slots.back() != noItem;
}
inline bool pocketsFull() {
    return isFull(global.item);
}
int countItems(std::span<const std::string> slots);
bool carries(std::string_view name);

/// Puts the item into the first empty slot; a full list stays as it is.
void appendItem(Slots slots, std::string_view name);
/// Empties the slot, counted from 0, and closes the gap.
void removeItem(Slots slots, int slot);

} // namespace corvie
