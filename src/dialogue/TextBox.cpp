/*
 * Draws the dialogue frame and the letters in it. drawTextFrame() returns the offset it used,
 * which callers add to the positions in textBox so that contents follow the box.
 */
#include "dialogue/TextBox.h"

#include "runtime/Chance.h"
#include "runtime/View.h"
#include "state/GlobalState.h"
#include "ui/FramedBox.h"

namespace corvie {
namespace {

constexpr double waveHeight = 3;
constexpr double wavePeriod = 30; ///< in frames, and in letters

} // namespace

// A y exactly in the middle counts as the upper half and gives the bottom.
Side sideAwayFrom(double yInView) {
    return yInView > screenHeight / 2.0 ? Side::top : Side::bottom;
}

Point drawTextFrame(Painter& painter, Side side, Colour border) {
    const Point offset{0, side == Side::bottom ? textBox::bottomOffset : 0};
    const Box box = textBox::frame.moved(offset);
    painter.useViewCoordinates();
    drawFramedBox(painter, box, border);
    if (global.clothes) painter.sprite("sprVines", 0, {box.left, box.top}, {.scale = 2});
    return offset;
}

void Lettering::draw(Painter& painter, Chance& chance, std::span<const Letter> letters, Point at) const {
    std::vector<Glyph> glyphs;
    Point pen = at;
    for (int index = 0; const Letter& letter : letters) {
        Point place = pen;
        // Shifts only this glyph's place, never the pen, so the jitter can't add up along the
        // line.
        if (shaking) place = place + Point{chance.real(-1, 1), chance.real(-1, 1)};
        if (wavy) place.y += waveHeight * std::sin((wavePhase + index) * 2 * pi / wavePeriod);
        if (letter.symbol != '\r') glyphs.push_back({letter.symbol, place, letter.colour});
        pen.x += painter.font().advance(letter.symbol);
        // A newline drops the advance just added and returns to the left edge; it still counts in
        // the wave's index.
        if (letter.symbol == '\n') pen = {at.x, pen.y + painter.font().lineHeight + textBox::lineGap};
        ++index;
    }
    painter.glyphs(glyphs, {.colour = colour});
}

} // namespace corvie
