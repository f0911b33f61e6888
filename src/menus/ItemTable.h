#pragma once

#include <span>
#include <string_view>

namespace corvie {

enum class ItemKind {
    food,     ///< heals, and is used up
    reusable, ///< the same, but "reused" where food is eaten
    weapon,
    armour,
    keepsake, ///< a key or a paper: never used up
};

/// What an item is and does. Slots hold only its name.
struct Item {
    std::string_view name;
    ItemKind kind;
    int amount = 0;               ///< the HP that it heals, or its bonus when worn
    std::string_view description; ///< one or two lines
    std::string_view note;        ///< stands where the amount would be printed
    std::string_view longName;    ///< for a name that had to be cut short to fit a slot
    std::string_view battleText;  ///< in place of what its kind says when it is chosen in a battle
    int price = 0;                ///< in the shop; 0 if it is not sold there

    bool heals() const { return kind == ItemKind::food || kind == ItemKind::reusable; }
    std::string_view displayName() const { return longName.empty() ? name : longName; }
};

std::span<const Item> itemTable();
/// Null for a name that the table lacks, which only an edited save can hold.
const Item* findItem(std::string_view name);

} // namespace corvie
