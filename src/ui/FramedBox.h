#pragma once

#include "runtime/Painter.h"

namespace corvie {

constexpr double frameThickness = 5;

/// The box that every menu and text stands in: black, inside a rounded border whose outer edge is `box`.
inline void drawFramedBox(Painter& painter, const Box& box, Colour border = colours::white, double alpha = 1) {
    painter.roundedRectangle(box, border, alpha);
    painter.roundedRectangle(box.grown(-frameThickness), colours::black, alpha);
}

} // namespace corvie
