#include "ui/Cursor.h"

#include "runtime/World.h"

namespace corvie {

bool moveCursor(World& world, int& position, int count, Key back, Key forward) {
    const bool backward = world.keys().pressed(back);
    const bool onward = world.keys().pressed(forward);
    if (count <= 0 || (!backward && !onward)) return false;
    position = wrapped(position, (onward ? 1 : 0) - (backward ? 1 : 0), count);
    world.audio().play("sndMenuChange");
    return true;
}

} // namespace corvie
