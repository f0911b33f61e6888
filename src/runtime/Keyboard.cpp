#include "runtime/Keyboard.h"

#include <utility>

namespace corvie {

std::optional<Key> keyNamed(std::string_view name) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key::A + (name[0] - 'A');
    if (name.size() == 1 && isDigit(name[0])) return Key::Digit0 + (name[0] - '0');
    if (name.size() == 4 && name.starts_with("Num") && isDigit(name[3])) return Key::Num0 + (name[3] - '0');

    constexpr std::pair<std::string_view, Key> others[] = {
        {"NumPlus", Key::NumPlus},
        {"NumDivide", Key::NumDivide},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Enter", Key::Enter},
        {"Shift", Key::Shift},
        {"Ctrl", Key::Ctrl},
        {"Alt", Key::Alt},
        {"Esc", Key::Esc},
        {"Space", Key::Space},
        {"Backspace", Key::Backspace},
        {"F4", Key::F4},
    };
    for (const auto& [known, key] : others) {
        if (known == name) return key;
    }
    return std::nullopt;
}

void Keyboard::goDown(Key key) {
    struck_ |= bit(key) & ~down_;
    down_ |= bit(key);
}

void Keyboard::beginFrame() {
    const Keys before = held_;
    pressed_ = std::exchange(struck_, 0);
    held_ = down_ | pressed_;
    released_ = before & ~held_;
}

} // namespace corvie
