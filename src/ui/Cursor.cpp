/*
 * Moves a menu position by this frame's key presses and plays the click; an empty menu is left
 * alone.
 */
#include "ui/Cursor.h"

#include "runtime/World.h"

namespace corvie {

bool moveCursor(World& world, int& position, int count, Key back, Key forward) {
    const Keyboard& keys = world.keys();
    if (count <= 0 || (!keys.pressed(back) && !keys.pressed(forward))) return false;
    // Both keys at once give a step of 0: the position stays, but the click still plays.
    position = wrapped(position, pressedAlong(keys, back, forward), count);
    world.audio().play("sndMenuChange");
    return true;
}

} // namespace corvie
