/*
 * Each action answers to either of two keys, so that callers share one binding for accepting,
 * cancelling and the menu.
 */
#pragma once

#include "runtime/Keyboard.h"

namespace corvie {

inline bool acceptPressed(const Keyboard& keys) {
    return keys.pressed(Key::Z) || keys.pressed(Key::Enter);
}
inline bool cancelPressed(const Keyboard& keys) {
    return keys.pressed(Key::X) || keys.pressed(Key::Shift);
}
inline bool menuPressed(const Keyboard& keys) {
    return keys.pressed(Key::C) || keys.pressed(Key::Ctrl);
}

} // namespace corvie
