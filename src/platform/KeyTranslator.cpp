/*
 * Tells the game's keyboard which keys go down and up. A press is translated once, by letter
 * first, then by place, then by name, and remembered under its scancode; the release looks that up
 * again. So a key is let go as what it was pressed as, even if the layout changed in between.
 */
#include "platform/KeyTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace corvie {
namespace {

Key namedKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Ctrl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_ESCAPE: return Key::Esc;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_F4: return Key::F4;
        case SDLK_KP_PLUS: return Key::NumPlus;
        case SDLK_KP_DIVIDE: return Key::NumDivide;
        default: return Key::Other;
    }
}

Key translate(const SDL_Keysym& key) {
    const int place = key.scancode;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return Key::A + (key.sym - SDLK_a);
    // A layout without Latin letters gets them where an English keyboard has them.
    const bool foreign = key.sym > 127 || key.sym == SDLK_UNKNOWN;
    // The arrows also have codes above 127, but their places lie outside the letters, so they pass
    // on to namedKey.
    if (foreign && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return Key::A + (place - SDL_SCANCODE_A);
    // Both rows of digits run from 1 to 9 and then 0.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) return Key::Digit0 + (place - SDL_SCANCODE_1 + 1) % 10;
    // The 7 is seventh in its row, so (6 + 1) % 10 = 7; the 0 is tenth, so (9 + 1) % 10 = 0.
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_0)
        return Key::Num0 + (place - SDL_SCANCODE_KP_1 + 1) % 10;
    return namedKey(key.sym);
}

} // namespace

void KeyTranslator::handle(const SDL_Event& event, Keyboard& keyboard) {
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        keyboard.goDown(down_[event.key.keysym.scancode] = translate(event.key.keysym));
    } else if (event.type == SDL_KEYUP) {
        // Taken out before the search, or it would find itself as its twin. With both Shifts down,
        // lifting one leaves the other in the map and Shift stays down. A release without a
        // remembered press does nothing.
        const auto lifted = down_.extract(event.key.keysym.scancode);
        const auto isTwin = [&](const auto& other) { return other.second == lifted.mapped(); };
        if (lifted && std::ranges::none_of(down_, isTwin)) keyboard.goUp(lifted.mapped());
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        down_.clear();
        keyboard.letGoOfAll();
    }
}

} // namespace corvie
