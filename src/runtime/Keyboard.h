#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvie {

// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    NumPlus, NumDivide, Left, Right, Up, Down, Enter, Shift, Ctrl, Alt, Esc, Space, Backspace, F4,
    Other, ///< any key without a name of its own; it counts for "any key"
};
// clang-format on

/// The key that many places on, within the letters, the digits or the number pad.
constexpr Key operator+(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

/// "Z", "7", "Num8", "Enter", "Left", ... ; empty for Other.
std::string keyName(Key key);
/// The key of that name, as keyName gives it.
std::optional<Key> keyNamed(std::string_view name);

/// The keys as the game sees them: fixed for a frame, whatever happens to the real ones meanwhile.
class Keyboard {
public:
    bool held(Key key) const { return (held_ & bit(key)) != 0; }
    bool pressed(Key key) const { return (pressed_ & bit(key)) != 0; }
    bool released(Key key) const { return (released_ & bit(key)) != 0; }
    bool anyHeld() const { return held_ != 0; }
    bool anyPressed() const { return pressed_ != 0; }

    void goDown(Key key);
    void goUp(Key key) { down_ &= ~bit(key); }
    void letGoOfAll() { down_ = 0; }
    /// Takes in what happened since the last frame. A tap between two frames is held for one.
    void beginFrame();

private:
    using Keys = std::uint64_t;
    static_assert(static_cast<int>(Key::Other) < 64);
    static constexpr Keys bit(Key key) { return Keys{1} << static_cast<int>(key); }

    Keys down_ = 0;
    Keys struck_ = 0;
    Keys held_ = 0;
    Keys pressed_ = 0;
    Keys released_ = 0;
};

} // namespace corvie
