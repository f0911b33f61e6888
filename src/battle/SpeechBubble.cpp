/*
 * Draws an enemy's words at a fixed spot of the view, on a small bubble, a large one or none, in
 * white ink where no bubble lies behind them.
 */
#include "battle/SpeechBubble.h"

namespace corvie {

void drawSpeech(Painter& painter, Bubble bubble, Colour tint, std::string_view words) {
    constexpr Point corner{410, 140};
    painter.useViewCoordinates();
    if (bubble == Bubble::small) painter.sprite("sprSmallBubble", 0, corner, {.colour = tint});
    if (bubble == Bubble::large) painter.sprite("sprTextBubble", 0, corner, {.scale = 2, .colour = tint});
    const Colour ink = bubble == Bubble::none ? colours::white : colours::black;
    // A faint copy one pixel down and right thickens the letters.
    painter.text(corner + Point{1, 1}, words, {.colour = ink, .alpha = 0.4, .lineSpacing = speechLineSpacing});
    painter.text(corner, words, {.colour = ink, .lineSpacing = speechLineSpacing});
}

} // namespace corvie
