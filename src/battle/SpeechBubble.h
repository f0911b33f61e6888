#pragma once

#include <string_view>

#include "battle/Enemy.h"

namespace corvie {

constexpr double speechLineSpacing = 15;

/// The width and height of the words that a bubble holds.
constexpr Point roomIn(Bubble bubble) {
    return bubble == Bubble::small ? Point{118, 60} : Point{208, 90};
}

/// An enemy's words in their bubble, in the current font. From here on the handler draws in view coordinates.
void drawSpeech(Painter& painter, Bubble bubble, Colour tint, std::string_view words);

} // namespace corvie
