/*
 * Paints the menu from the player's own fields and the global stats, and changes neither. With no
 * player in the room it draws nothing. The summary and the command list show while canMenu is
 * false, and mact picks the page that fills the large frame on the right. The helpers use fixed
 * view coordinates, so draw() switches to those first.
 */
#include "menus/Menu.h"

#include "dialogue/TextBox.h"
#include "menus/Inventory.h"
#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "ui/Depths.h"
#include "ui/FramedBox.h"

namespace corvie {
namespace {

using std::to_string;

constexpr double greyed = 0.5;
constexpr double rowHeight = 30;

void drawCursor(Painter& painter, Point at) {
    // This frame is the heart on her chest, so it hangs below its origin.
    painter.sprite("sprSoul", 23, at - Point{0, 7});
}

void drawSummary(Painter& painter, Point corner) {
    drawFramedBox(painter, Box{0, 0, 110, 100}.moved(corner));
    painter.setFont("fntMars");
    const auto write = [&](Point at, std::string_view text) { painter.text(corner + at, text); };
    write({7, 5}, global.name);
    write({10, 20}, "lv");
    write({40, 20}, to_string(global.lv));
    write({10, 35}, "hp");
    write({40, 35}, to_string(global.hp));
    write({60, 35}, "/");
    write({70, 35}, to_string(global.hpMax));
    write({10, 50}, "g");
    write({40, 50}, to_string(global.g));
}

void drawCommands(Painter& painter, const objMainChar& player) {
    drawFramedBox(painter, {20, 205, 130, 325});
    painter.setFont("fntFixedsys");
    // The first slot alone decides this, so items must stay packed from the front of the list.
    painter.text({50, 220}, "ITEM", {.alpha = global.item.front() == noItem ? greyed : 1});
    painter.text({50, 250}, "STAT");
    // The third row has one of three faces: ZIB when talkOption is set, even if the dog is there
    // too, then the dog, then dashes.
    if (global.talkOption) {
        painter.text({50, 280}, "ZIB", {.colour = global.shouldCheck ? colours::yellow : colours::white});
    } else if (player.dog) {
        painter.sprite("sprDogMenu", 0, {70, 290}, {.scale = 2});
    } else {
        painter.text({50, 280}, "----", {.alpha = greyed});
    }
    // Drawn only while no page is open. Rows stand 30 apart, so gmpos 2 gives 235 + 60 = 295,
    // which is 15 below the top of the third row.
    if (player.mact == MenuPage::nothing) drawCursor(painter, {37, 235 + rowHeight * player.gmpos});
}

void drawStats(Painter& painter) {
    const auto row = [&](double y, std::string_view label, double x, std::string_view value, double alpha = 1) {
        painter.text({150, y}, label);
        painter.text({x, y}, value, {.alpha = alpha});
    };
    const auto rowWithBonus = [&](double y, std::string_view label, int value, int bonus) {
        row(y, label, 230, to_string(value));
        painter.text({280, y}, "(+   )");
        painter.text({315, y}, to_string(bonus));
    };
    painter.text({150, 60}, global.name);
    if (global.genocide()) {
        painter.text({350, 60}, "KILLS:", {.colour = colours::red});
        painter.text({370, 90}, to_string(global.kills), {.colour = colours::red});
    }
    row(120, "LV", 200, to_string(global.lv));
    row(150, "HP", 188, to_string(global.hp));
    painter.text({222, 150}, "/");
    painter.text({240, 150}, to_string(global.hpMax));
    row(180, "GOLD", 225, to_string(global.g));
    row(225, "WPN:", 230, global.weapon);
    const bool bare = global.armor == noItem;
    row(255, "ARM:", 230, bare ? "----" : global.armor, bare ? greyed : 1);
    rowWithBonus(285, "ATK", global.atk, global.atkb);
    rowWithBonus(315, "DEF", global.def, global.defb);
    row(345, "EXP", 200, to_string(global.expp));
    row(372, "EXP needed", 320, to_string(global.expn));
}

void drawItems(Painter& painter, const objMainChar& player) {
    for (int slot = 0; slot < countItems(global.item); ++slot) {
        painter.text({190, 60 + rowHeight * slot}, global.item[slot]);
    }
    constexpr std::pair<const char*, double> actions[] = {{"USE", 190}, {"INFO", 270}, {"DROP", 370}};
    for (const auto& [label, x] : actions) painter.text({x, 350}, label);
    // canItem picks the cursor: with it, gipos 1 gives 270 - 20 = 250, beside INFO; without it,
    // ipos 2 gives 75 + 60 = 135, beside the third item. gipos indexes actions, so it must stay
    // within 0 to 2.
    drawCursor(painter, player.canItem ? Point{actions[player.gipos].second - 20, 365}
                                       : Point{170, 75 + rowHeight * player.ipos});
}

} // namespace

void objMenu::draw(Painter& painter) {
    const auto* player = world().first<objMainChar>();
    if (!player) return;
    painter.useViewCoordinates();
    const bool open = !player->canMenu;
    if (open) {
        const bool inUpperHalf = sideAwayFrom(player->y - view().y) == Side::bottom;
        // The commands fill 205 to 325, and the summary is 100 high, so it fits just above them at
        // 100 to 200 or just below them at 330 to 430.
        drawSummary(painter, {20, inUpperHalf ? 100.0 : 330.0});
        drawCommands(painter, *player);
    }
    // The frame and the stats depend on mact alone, whereas the item list also needs the menu to
    // be open.
    if (player->mact != MenuPage::nothing) drawFramedBox(painter, {140, 50, 450, 405});
    if (player->mact == MenuPage::stat) drawStats(painter);
    if (player->mact == MenuPage::item && open) drawItems(painter, *player);
}

void registerMenu(ObjectTypes& types) {
    types.add<objMenu>("objMenu", {.depth = depths::menu});
}

} // namespace corvie
