/*
 * Calls the register functions of the menu modules one after another, so that a single call adds
 * their object types to the same ObjectTypes.
 */
#include "menus/Register.h"

#include "menus/ItemBox.h"
#include "menus/LegacyBox.h"
#include "menus/Menu.h"
#include "menus/Pickups.h"
#include "menus/Shop.h"
#include "menus/StorageBox.h"
#include "menus/Topics.h"

namespace corvie {

void registerMenus(ObjectTypes& types) {
    registerPickups(types);
    registerMenu(types);
    registerItemBox(types);
    registerTopics(types);
    registerStorageBox(types);
    registerShop(types);
    registerLegacyBox(types);
}

} // namespace corvie
