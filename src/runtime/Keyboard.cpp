/*
 * Names keys and turns key events into a state that holds still for a frame. goDown and goUp only
 * change what the next beginFrame takes in.
 */
#include "runtime/Keyboard.h"

#include <utility>

namespace corvie {

std::string keyName(Key key) {
    const int number = static_cast<int>(key);
    const auto within = [&](Key first, Key last) {
        return number >= static_cast<int>(first) && number <= static_cast<int>(last);
    };
    const auto offset = [&](Key first) { return static_cast<char>(number - static_cast<int>(first)); };
    if (within(Key::A, Key::Z)) return std::string(1, static_cast<char>('A' + offset(Key::A)));
    if (within(Key::Digit0, Key::Digit9)) return std::string(1, static_cast<char>('0' + offset(Key::Digit0)));
    if (within(Key::Num0, Key::Num9)) return "Num" + std::string(1, static_cast<char>('0' + offset(Key::Num0)));

    constexpr std::pair<Key, std::string_view> others[] = {
        {Key::NumPlus, "NumPlus"},
        {Key::NumDivide, "NumDivide"},
        {Key::Left, "Left"},
        {Key::Right, "Right"},
        {Key::Up, "Up"},
        {Key::Down, "Down"},
        {Key::Enter, "Enter"},
        {Key::Shift, "Shift"},
        {Key::Ctrl, "Ctrl"},
        {Key::Alt, "Alt"},
        {Key::Esc, "Esc"},
        {Key::Space, "Space"},
        {Key::Backspace, "Backspace"},
        {Key::F4, "F4"},
    };
    for (const auto& [known, name] : others) {
        if (known == key) return std::string(name);
    }
    return {};
}

std::optional<Key> keyNamed(std::string_view name) {
    if (name.empty()) return std::nullopt; // the name of no key, not even Other's
    // The search needs the enumerators to run without gaps and Other to stay last.
    for (Key key = Key::A; key != Key::Other; key = key + 1) {
        if (keyName(key) == name) return key;
    }
    return std::nullopt;
}

void Keyboard::goDown(Key key) {
    // A repeated goDown for a key that is already down does not strike it again.
    struck_ |= bit(key) & ~down_;
    down_ |= bit(key);
}

void Keyboard::beginFrame() {
    const Keys before = held_;
    pressed_ = std::exchange(struck_, 0);
    // A tap that began and ended between frames is in struck_ but no longer in down_: it is
    // pressed and held now, and released in the next frame.
    held_ = down_ | pressed_;
    released_ = before & ~held_;
}

} // namespace corvie
