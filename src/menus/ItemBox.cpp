/*
 * Shows one page about the chosen item and carries out the action. The slot, action and page are
 * settled on creation; the first step heals or plays a sound, and the inventory changes only when
 * the finished page is accepted. The item is kept as a table pointer that may be null, so each
 * helper has to allow for an unknown name.
 */
#include "menus/ItemBox.h"

#include <algorithm>
#include <utility>

#include "dialogue/TextBox.h"
#include "menus/Inventory.h"
#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr Voice narrator{.sound = "sndMonsterVoice", .silentLetters = " ,.#*"};

// A note replaces the number: "Snail Pie" gives 15, while "Basement Key" gives its note.
std::string amountOf(const Item& item) {
    return item.note.empty() ? std::to_string(item.amount) : std::string(item.note);
}

std::string usePage(const std::string& name, const Item* item) {
    if (!item || item->kind == ItemKind::keepsake) return "* " + name + " can't be used here.";
    if (!item->heals()) return "* You equipped the " + name + '.';
    const std::string verb = item->kind == ItemKind::food ? "ate" : "reused";
    return "* You " + verb + " the " + name + ".{15}\n* You've recovered " + amountOf(*item) + " HP.";
}

std::string infoPage(const std::string& name, const Item* item) {
    const std::string heading = "* ''" + name + "''{15}";
    if (!item) return heading + "\n* Nobody knows what this is.";
    const std::string start = heading + " - " + amountOf(*item);
    std::string description(item->description);
    switch (item->kind) {
        case ItemKind::weapon: return start + " ATK\n{15}" + description;
        case ItemKind::armour: return start + " DEF\n{15}" + description;
        // Descriptions begin with "* ", so position 2 puts the code right after the bullet. A
        // description shorter than two characters would make insert throw.
        case ItemKind::keepsake: return start + '\n' + description.insert(2, "{15}");
        default: return start + " HP.{15}\n" + description;
    }
}

std::string dropPage(const std::string& name, Chance& chance) {
    return "* " + name + "\n  " +
           chance.pick({"does not belongs to you anymore.", "has been thrown away.", "is a trash now.",
                        "doesn't exist in your pockets."});
}

ItemUse useOf(ItemKind kind) {
    // The array is indexed by the kind's value, so it must keep the order of ItemKind; a kind
    // added or moved there needs the same change here.
    constexpr ItemUse byKind[] = {ItemUse::eat, ItemUse::reuse, ItemUse::equipWeapon, ItemUse::equipArmour,
                                  ItemUse::check};
    return byKind[static_cast<int>(kind)];
}

/// What she takes off goes into the slot that the new thing leaves.
void equip(int slot, std::string& worn) {
    // With the Stick worn and the Toy Knife in slot 2, the Stick ends up in slot 2. If nothing was
    // worn, the swap leaves noItem there, and the slot is removed to keep the filled ones in
    // front.
    std::swap(global.item[slot], worn);
    if (global.item[slot] == noItem) removeItem(global.item, slot);
}

} // namespace

void objMenuUsing::create() {
    if (const auto* player = world().first<objMainChar>()) {
        slot_ = player->ipos;
        action_ = player->gipos;
    }
    // The menu's cursor wraps a frame late, and the item may be chosen in that frame.
    slot_ = wrapped(slot_, 0, std::max(countItems(global.item), 1));
    // With no items the count is raised to 1, so the slot is 0 and the name is noItem.
    name_ = global.item[slot_];
    item_ = findItem(name_);
    if (item_) global.doInMenu = useOf(item_->kind);
    // The page is built only once, so the phrase that dropPage picks at random does not change
    // while it is being typed.
    typewriter_.start(page());
}

std::string objMenuUsing::page() const {
    const std::string name = item_ ? std::string(item_->displayName()) : name_;
    if (action_ == objMainChar::useItem) return usePage(name, item_);
    return action_ == objMainChar::describeItem ? infoPage(name, item_) : dropPage(name, chance());
}

void objMenuUsing::step() {
    auto* player = world().first<objMainChar>();
    if (!player) return;
    player->freeze();

    const bool used = action_ == objMainChar::useItem;
    // The paper opens an object of its own instead of a page, and this box goes without reaching
    // finish, so it does not touch the inventory.
    if (used && name_ == "Weird Paper") {
        world().make("objWeirdPaper", position());
        destroy();
        return;
    }
    // The exchange lets this run in the first step only; otherwise the healing would be added
    // again in each step.
    if (!std::exchange(begun_, true) && used) beginUse();

    typewriter_.step(world(), narrator);
    // Accepting does nothing until the text is complete, while a cancel key completes it without
    // closing the box.
    if (acceptPressed(keys()) && typewriter_.complete()) {
        finish();
        player->freeIn(4);
        destroy();
    } else if (cancelPressed(keys())) {
        typewriter_.finish();
    }
}

void objMenuUsing::beginUse() const {
    if (!item_ || item_->kind == ItemKind::keepsake) return;
    if (item_->heals()) global.hp += item_->amount;
    audio().play(item_->heals() ? "sndHeal" : "sndConfusionSpell");
}

void objMenuUsing::finish() const {
    const bool used = action_ == objMainChar::useItem && item_;
    // Dropping needs no table entry, so an unknown item can still be thrown away. Whatever heals
    // is used up.
    if (action_ == objMainChar::dropItem || (used && item_->heals())) {
        removeItem(global.item, slot_);
    } else if (used && item_->kind == ItemKind::weapon) {
        // The bonus is replaced, not added to: the Toy Knife sets it to 3, whatever was worn
        // before.
        global.atkb = item_->amount;
        equip(slot_, global.weapon);
    } else if (used && item_->kind == ItemKind::armour) {
        global.defb = item_->amount;
        equip(slot_, global.armor);
    }
}

void objMenuUsing::draw(Painter& painter) {
    const auto* player = world().first<objMainChar>();
    if (!player) return;
    const Point offset = drawTextFrame(painter, sideAwayFrom(player->y - view().y));
    painter.setFont("fntFixedsys");
    // The pie's full name is longer than a line, so its page is set narrower.
    const double room = textBox::frame.right - 15 - textBox::text.x;
    // The width is that of the whole page, not of the part typed so far, so the letters keep their
    // size while the text appears. A page 500 wide in a room of 400 is drawn at 0.8.
    const double squeeze = std::min(1.0, room / painter.font().width(typewriter_.text()));
    painter.text(textBox::text + offset, typewriter_.shownText(), {.xscale = squeeze, .lineSpacing = 45});
}

void registerItemBox(ObjectTypes& types) {
    types.add<objMenuUsing>("objMenuUsing", {.depth = depths::textBox});
}

} // namespace corvie
