/*
 * Shows the inventory and the box side by side and moves one item at a time between them.
 * Confirming makes an objBoxWorking, a OneShot that runs transfer() as it is created, and
 * transfer() finds the menu in the world and reads from hpos and vpos which item to move.
 */
#include "menus/StorageBox.h"

#include "menus/Pickups.h"
#include "runtime/ObjectTypes.h"
#include "state/InteractTrigger.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

constexpr double columnWidth = 310;
constexpr double rowHeight = 30;

Slots listIn(int column) {
    return column == objBoxMenu::inventory ? Slots(global.item) : Slots(global.itemC);
}

} // namespace

void objBoxMenu::transfer(World& world) {
    const auto* screen = world.first<objBoxMenu>();
    if (!screen) return;
    const Slots from = listIn(screen->hpos);
    // The two columns have to be 0 and 1, so that 1 - hpos names the other list.
    const Slots to = listIn(1 - screen->hpos);
    if (isFull(to)) return;
    // Appended before it is removed, since removeItem changes the list that is read here.
    appendItem(to, from[screen->vpos]);
    removeItem(from, screen->vpos);
}

void objBoxMenu::readKeys() {
    moveCursor(world(), hpos, 2, Key::Left, Key::Right);
    const int rows = static_cast<int>(listIn(hpos).size());
    // The lists may differ in length: row 9 has no place in a list of 8, so the cursor goes to row
    // 0.
    if (vpos >= rows) vpos = 0;
    moveCursor(world(), vpos, rows, Key::Up, Key::Down);
    if (acceptPressed(keys()) && timerLeft(openingGuard) == 0) world().make("objBoxWorking", position());
}

void objBoxMenu::drawContents(Painter& painter) const {
    painter.line({320, 90}, {320, 400}, colours::white);
    painter.text({80, 30}, "INVENTORY");
    painter.text({450, 30}, "BOX");
    for (const int column : {inventory, box}) {
        Point row{columnWidth * column, 85};
        for (const std::string& name : listIn(column)) {
            if (name == noItem) {
                painter.line(row + Point{50, 15}, row + Point{280, 15}, colours::red);
            } else {
                painter.text(row + Point{45, 0}, name);
            }
            row.y += rowHeight;
        }
    }
    // hpos 1 and vpos 2 put the heart at 345, 160, which is 15 below the top of that row.
    painter.sprite("sprSoul", 0, {35 + columnWidth * hpos, 100 + rowHeight * vpos});
}

void registerStorageBox(ObjectTypes& types) {
    addHotspot(types, "objBox", {.sprite = "sprBox", .solid = true});
    types.add<objBoxMenu>("objBoxMenu", {.depth = depths::textBox - 2});
    types.add<OneShot>("objBoxWorking", {}, objBoxMenu::transfer);
}

} // namespace corvie
