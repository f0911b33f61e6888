/*
 * Hides room changes behind a cover whose opacity grows or shrinks a little each step.
 * objRoomOutro goes from clear to black, takes an exit if there is one and leaves an objRoomIntro
 * behind, which goes from black to clear and then lets the heroine move. The two white fades work
 * alone and lead to the next room in order.
 */
#include "state/Fades.h"

#include "runtime/ObjectTypes.h"
#include "state/ExitTable.h"
#include "state/FirstGlobals.h"
#include "state/MainChar.h"
#include "ui/Depths.h"

namespace corvie {

void objRoomOutro::step() {
    alpha += 0.1;
    if (!above(alpha, 1)) return;
    const auto* player = world().first<objMainChar>();
    if (const Exit* exit = findExit(world(), player ? player->shape() : Shape())) {
        global.fx = exit->spawn.x;
        global.fy = exit->spawn.y;
        world().goToRoom(exit->target);
    }
    // Made even when no exit was found, so the screen clears again and she gets control back in
    // the same room.
    world().make<objRoomIntro>(viewCentre());
    destroy();
}

void objRoomOutro::draw(Painter& painter) {
    painter.cover(colours::black, alpha);
}

void objRoomIntro::step() {
    alpha -= 0.1;
    if (!below(alpha, 0)) return;
    if (auto* player = world().first<objMainChar>()) player->freeUnlessHeld();
    destroy();
}

void objRoomIntro::draw(Painter& painter) {
    painter.cover(colours::black, alpha);
}

void objMoveToNextWhite::create() {
    audio().play("sndTransist");
}

void objMoveToNextWhite::step() {
    alp_ += 0.009;
    if (!above(alp_, 1)) return;
    world().painter().setAlign(Align::left);
    // The globals are reset before the room change is asked for, so the next room starts from
    // new-game values.
    world().make<objFirstGlobalsNoName>(position());
    world().goToNextRoom();
}

void objMoveToNextWhite::draw(Painter& painter) {
    painter.cover(colours::white, alp_);
}

void objWhiteTransfer::step() {
    if (!alpDo_) return;
    alp_ += 0.01;
    // White is full at 1; running on to 1.1 holds it for about ten steps more.
    if (!above(alp_, 1.1)) return;
    global.dir = Facing::down;
    world().goToNextRoom();
}

void objWhiteTransfer::collide() {
    auto* player = touching<objMainChar>();
    if (!player || alpDo_) return;
    alpDo_ = true;
    audio().play("sndTransist");
    player->freeze();
    global.fx = 120;
    global.fy = 240;
}

void objWhiteTransfer::draw(Painter& painter) {
    if (alpDo_) painter.cover(colours::white, alp_);
}

void registerFades(ObjectTypes& types) {
    types.add<objRoomOutro>("objRoomOutro", {.depth = depths::curtain});
    types.add<objRoomIntro>("objRoomIntro", {.depth = depths::curtain, .persistent = true});
    types.add<objMoveToNextWhite>("objMoveToNextWhite", {.depth = depths::curtain});
    types.add<objWhiteTransfer>("objWhiteTransfer", {.depth = depths::curtain});
}

} // namespace corvie
