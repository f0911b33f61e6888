/*
 * Keeps the fixed list of items and finds them by name. The name is the key that the inventory
 * slots store, so renaming an entry cuts off the slots that still hold the old name. Keepsakes
 * give no amount here and carry a note instead, which the item box shows in place of a number.
 */
#include "menus/ItemTable.h"

#include <algorithm>

namespace corvie {
namespace {

using enum ItemKind;

// clang-format off
constexpr Item items[] = {
    {.name = "Snail Pie", .kind = food, .amount = 15, .description = "* Made of snails."},
    {.name = "Monster Candy", .kind = food, .amount = 10, .description = "* Having a really weird taste."},
    {.name = "Spider Donut", .kind = food, .amount = 12, .description = "* Have a spider cider in recipe.", .price = 12},
    {.name = "Spider Cider", .kind = food, .amount = 24, .description = "* Made of not juice but spiders.", .price = 24},
    {.name = "Butt. Pie", .kind = food, .amount = 99, .description = "* One piece.", .note = "\n  Full",
     .longName = "Butterscotch-Cinnamon Pie", .battleText = "* You ate the Pie\n* Full HP restored."},
    {.name = "Stick", .kind = weapon, .amount = 0, .description = "* Found on the floor."},
    {.name = "Toy Knife", .kind = weapon, .amount = 3, .description = "* Made with plastic."},
    {.name = "Faded Ribbon", .kind = armour, .amount = 3, .description = "* Makes you cute"},
    {.name = "Bandage", .kind = reusable, .amount = 2, .description = "* Already used before."},
    {.name = "zib flake", .kind = food, .amount = 1, .description = "* A cardboard flake made\n  in two seconds."},
    {.name = "zib armr", .kind = armour, .amount = 99, .description = "* ver gud."},
    {.name = "Alley Key", .kind = keepsake, .description = "* Should be useful...", .note = "opens Lankrig\n  room."},
    {.name = "Weird Paper", .kind = keepsake, .description = "* What should it mean?",
     .note = "have something\n  wrote on it.", .battleText = "* Weird Paper can't be opened here."},
    {.name = "Chocolate", .kind = food, .amount = 11, .description = "* Delicious milky candy."},
    {.name = "Borval's Key", .kind = keepsake, .description = "* Why was it hidden?", .note = "opens Borval's\n  room."},
    {.name = "Basement Key", .kind = keepsake, .description = "* Time to find the truth.", .note = "opens basement."},
    {.name = "Grittle", .kind = food, .amount = 2, .description = "* Dirty sand.\n* Best building material."},
    {.name = "Hot-Dog", .kind = food, .amount = 14, .description = "* Sausage is weirdly green."},
    {.name = "Spider Cross", .kind = food, .amount = 18, .description = "* A magical bracelet.", .price = 18},
    {.name = "Dirty Carrot", .kind = food, .amount = 2, .description = "* Definitely useless.", .price = 3},
};
// clang-format on

} // namespace

// The span refers to the constant array itself, which lasts as long as the program, so callers may
// keep it or pointers into it.
std::span<const Item> itemTable() {
    return items;
}

const Item* findItem(std::string_view name) {
    // The match is exact, including case, and looks at the short name only: "Butt. Pie" is found,
    // "Butterscotch-Cinnamon Pie" is not. If two entries shared a name, the first would win.
    const Item* found = std::ranges::find(items, name, &Item::name);
    // A failed search gives the end of the array, which must not be read, so it is turned into
    // null for callers to test.
    return found == std::end(items) ? nullptr : found;
}

} // namespace corvie
