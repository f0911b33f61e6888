#include "menus/Register.h"

#include "menus/ItemBox.h"
#include "menus/LegacyBox.h"
#include "menus/Menu.h"
#include "menus/Pickups.h"
#include "menus/Shop.h"
#include "menus/StorageBox.h"
#include "menus/Topics.h"
#include "state/InteractTrigger.h"
#include "ui/Depths.h"

namespace corvie {

void registerMenus(ObjectTypes& types) {
    registerPickups(types);
    types.add<objMenu>("objMenu", {.depth = depths::menu});
    types.add<objMenuUsing>("objMenuUsing", {.depth = depths::textBox});
    types.add<objTalkMenu>("objTalkMenu", {.depth = depths::menu - 1});
    types.add<objShowNewTopic>("objShowNewTopic", {.depth = depths::textBox - 1});

    addHotspot(types, "objBox", {.sprite = "sprBox", .solid = true});
    types.add<objBoxMenu>("objBoxMenu", {.depth = depths::textBox - 2});
    types.add<OneShot>("objBoxWorking", {}, objBoxMenu::transfer);

    types.add<objShopEnter>("objShopEnter", {.visible = false});
    types.add<objShopEnterBlack>("objShopEnterBlack", {.depth = depths::curtain});
    types.add<objShop>("objShop", {.frameSpeed = 0.1, .depth = depths::menu - 1});

    types.add<objTolvy>("objTolvy", {.sprite = "sprTolvy", .scale = 2});
    types.add<objSnailPie>("objSnailPie", {.sprite = "sprSnailPie", .scale = 2, .solid = true});
    types.add<objOldBox>("objOldBox", {.sprite = "sprBox", .scale = 2, .solid = true});
    types.add<objPieDialogue>("objPieDialogue", {.depth = depths::textBox});
    types.add<objBoxDialogue>("objBoxDialogue", {.depth = depths::textBox});
}

} // namespace corvie
