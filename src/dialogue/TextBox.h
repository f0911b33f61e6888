#pragma once

#include <span>

#include "dialogue/Page.h"
#include "runtime/Painter.h"

namespace corvie {

class Chance;

/// Where things stand in the text box, in view coordinates, while it is at the top.
namespace textBox {
constexpr Box frame{20, 20, 620, 180};
constexpr double bottomOffset = 280;
constexpr int lineCount = 3;
constexpr double lineGap = 9;
constexpr Point portrait{35, 35};
constexpr Point text{45, 45};
constexpr double portraitIndent = 115;
constexpr Point leftCursor{160, 134};
constexpr Point rightCursor{370, 134};
/// From a cursor to the answer that it points at.
constexpr double optionIndent = 20;
} // namespace textBox

/// The box keeps out of the heroine's way: at the top while she is in the lower half of the view.
Side sideAwayFrom(double yInView);

/// Draws the empty box, with its vines if they are switched on, and returns how far down from the top place it is.
/// Switches the painter to view coordinates.
Point drawTextFrame(Painter& painter, Side side, Colour border = colours::white);

/// Letters laid out in the box's lines and drawn one by one, so that they can shake, wave and be highlighted.
struct Lettering {
    Colour colour;
    bool shaking = false;
    bool wavy = false;
    int wavePhase = 0;

    void draw(Painter& painter, Chance& chance, std::span<const Letter> letters, Point at) const;
};

} // namespace corvie
