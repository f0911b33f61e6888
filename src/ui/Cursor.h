#pragma once

#include "runtime/Keyboard.h"

namespace corvie {

class World;

/// The position among `count` that lies `steps` on from `position`, going round at both ends.
constexpr int wrapped(int position, int steps, int count) {
    return ((position + steps) % count + count) % count;
}

/// 1, -1 or 0: the way that this frame's presses of two opposite keys lead.
inline int pressedAlong(const Keyboard& keys, Key back, Key forward) {
    return (keys.pressed(forward) ? 1 : 0) - (keys.pressed(back) ? 1 : 0);
}

/// Moves a menu's cursor by this frame's keys, going round at both ends, with a click. True if a key was pressed.
///
///     moveCursor(world(), pos, rowCount, Key::Up, Key::Down);
bool moveCursor(World& world, int& position, int count, Key back, Key forward);

} // namespace corvie
