#pragma once

#include <map>

#include "runtime/Keyboard.h"

union SDL_Event;

namespace corvie {

/// Turns SDL's events into the game's keys. Two real keys may be one to the game, as the two Shifts are.
class KeyTranslator {
public:
    void handle(const SDL_Event& event, Keyboard& keyboard);

private:
    std::map<int, Key> down_; ///< by scancode
};

} // namespace corvie
