/*
 * Turns single keys into direct changes of the global state, the souls and the running world.
 * onKeys works through four groups in a fixed order, and the group that can restart the game or
 * change the room comes last. step and draw serve only the overlay, whose opacity they share in
 * alp.
 */
#include "frontend/RoomControl.h"

#include <algorithm>
#include <iostream>

#include "battle/PlayerAttack.h"
#include "battle/Soul.h"
#include "frontend/Screen.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "state/Variables.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"

namespace corvie {

void objRoomControl::onKeys() {
    storyKeys();
    giftKeys();
    battleKeys();
    gameKeys();
}

void objRoomControl::storyKeys() {
    // This follows the key and does not toggle: gameBeaten is true while Alt is down and false
    // after its release, whatever it was before.
    if (keys().held(Key::Alt)) global.gameBeaten = true;
    if (keys().released(Key::Alt)) global.gameBeaten = false;
    global.event = storyEventAfter(global.event, pressedAlong(keys(), Key::Num7, Key::Num8));

    // A reference, so the keys below change the counter of the current area. Any area other than 1
    // uses the second counter.
    int& monsters = global.area == 1 ? global.area1monsters : global.area2monsters;
    // Leaves one monster to fight: 5 becomes 1, but an area already at 0 stays empty.
    if (keys().pressed(Key::NumDivide) && monsters > 0) monsters = 1;
    if (keys().pressed(Key::L)) {
        monsters = 0;
        global.route = Route::genocide;
        audio().play("sndSlash");
    }
    // Read after L, so a digit pressed in the same frame has the last word on the route.
    if (keys().pressed(Key::Digit1)) global.route = Route::pacifist;
    if (keys().pressed(Key::Digit2)) global.route = Route::neutral;
    if (keys().pressed(Key::Digit3)) global.route = Route::genocide;
}

void objRoomControl::giftKeys() {
    if (keys().pressed(Key::G)) {
        global.g = 9999;
        audio().play("sndBink");
    }
    if (keys().pressed(Key::F)) {
        global.hp = global.hpMax;
        audio().play("sndHeal");
    }
    if (keys().pressed(Key::Digit0)) {
        global.item.fill("Chocolate");
        audio().play("sndConfusionSpell");
    }
}

void objRoomControl::battleKeys() {
    // maxDMG follows the key only while there is an objLineDo.
    if (world().exists<objLineDo>()) {
        if (keys().held(Key::NumPlus)) maxDMG = true;
        if (keys().released(Key::NumPlus)) maxDMG = false;
    }
    for (objSoul* soul : world().all<objSoul>()) {
        if (keys().pressed(Key::Y)) soul->mode = static_cast<SoulMode>(static_cast<int>(soul->mode) + 1);
        if (keys().pressed(Key::U)) soul->color = static_cast<SoulColour>(static_cast<int>(soul->color) + 1);
        if (keys().pressed(Key::T)) soul->canMove = true;
    }
}

void objRoomControl::gameKeys() {
    if (keys().pressed(Key::W)) world().setFrameRate(10);
    if (keys().pressed(Key::S)) world().setFrameRate(4000);
    // Letting go of either key restores the normal rate, even if the other is still held.
    if (keys().released(Key::W) || keys().released(Key::S)) world().setFrameRate(World::normalFrameRate);
    if (keys().pressed(Key::R)) world().restartGame();

    Host& host = world().host();
    // The order matters: the picture is written only on the press itself, and the message appears
    // only if that fails.
    if (keys().pressed(Key::H) && !host.saveScreenshot(host.savePath("screenshot.png"))) {
        std::cerr << "screenshot.png cannot be written\n";
    }

    // Without Q the step is 0, so A and D alone do not change the room. The music stops only when
    // the call below returns true.
    const int rooms = keys().held(Key::Q) ? pressedAlong(keys(), Key::A, Key::D) : 0;
    if (world().goAlongRoomOrder(rooms)) audio().stopAll();
}

void objRoomControl::step() {
    // A full fade takes ten steps either way, and the clamp keeps alp a valid opacity however long
    // V is held or left alone.
    alp = std::clamp(alp + (keys().held(Key::V) ? 0.1 : -0.1), 0.0, 1.0);
}

void objRoomControl::draw(Painter& painter) {
    // At zero nothing is drawn, and the painter's settings are left untouched.
    if (!above(alp, 0)) return;
    beginScreen(painter, Align::left);
    const TextLook plain{.alpha = alp};
    const TextLook large{.scale = 1.5, .alpha = alp};
    const TextLook red{.colour = colours::red, .alpha = alp};
    painter.text({10, 10}, std::to_string(global.area1monsters), plain);
    painter.text({70, 10}, std::to_string(global.area2monsters), plain);
    painter.text({10, 40}, routeName(global.route), plain);
    painter.text({10, 70}, std::to_string(global.enemyIndex), plain);
    painter.text({10, 100}, storyEventText(global.event), plain);
    painter.text({10, 130}, "Borval", plain);
    painter.text({130, 130}, global.borvalAlive ? "1" : "0", plain);
    painter.text({600, 10}, global.houndelAlive ? "1" : "0", plain);
    painter.text({230, 20}, "AREA", large);
    painter.text({330, 20}, std::to_string(global.area), large);
    painter.text({230, 55}, "RESET", red);
    painter.text({310, 55}, std::to_string(global.reset), red);
    // The picture lags behind the text: its opacity rises above zero only once alp passes 0.5, and
    // it ends at one half.
    painter.sprite("sprDebugMode", 0, {320, 60}, {.scale = 2, .alpha = alp - 0.5});
}

void registerRoomControl(ObjectTypes& types) {
    types.add<objRoomControl>("objRoomControl", {.depth = depths::overlay});
}

} // namespace corvie
