/*
 * Drives a water column that spouts and collapses on a fixed rhythm. Two timers set each other and
 * only change the flow; step() turns the flow into a height, and both the drawing and the harm
 * follow from that height.
 */
#include "world/karnox/Geyser.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"

namespace corvie {

namespace {

constexpr int frontRim = 0;
constexpr int backRim = 1;
constexpr double columnLength = 18;

} // namespace

void objGeyser::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case erupt:
            // Each case sets the other timer, so the cycle is 120 steps of spouting and 90 of
            // rest, 210 in all.
            flow_ = Flow::rising;
            setTimer(subside, 120);
            break;
        case subside:
            flow_ = Flow::collapsing;
            setTimer(erupt, 90);
            break;
    }
}

void objGeyser::step() {
    // Both pictures loop within one sprite whose frames 0 and 1 are the rims: the column runs from
    // 2 to 5, the crown from 7 to 9 after starting at 6.
    columnFrame_ = above(columnFrame_ + 0.2, 5) ? 2 : columnFrame_ + 0.2;
    crownFrame_ = above(crownFrame_ + 0.2, 9) ? 7 : crownFrame_ + 0.2;
    // Zolt turns his maze off when he leaves.
    if (world().inRoom("rmDGeyserPuzzle") && global.event > StoryEvent::mazeCrossed) flow_ = Flow::collapsing;

    // The clamp comes before the change, so the stored height can overshoot slightly: a collapsed
    // geyser rests at -0.2. Rising from 0 to 8 takes 80 steps, collapsing from 8 takes 40.
    height = std::clamp(height, 0.0, 8.0) + (flow_ == Flow::rising ? 0.1 : flow_ == Flow::sagging ? -0.1 : -0.2);
    if (flow_ == Flow::rising && above(height, 7.9)) flow_ = Flow::sagging;
    // Makes a full column bob: it sags from about 8 to 7.4 and then rises again. A resting geyser
    // that starts out sagging is far below this band, so it stays down until its timer erupts.
    if (flow_ == Flow::sagging && above(height, 7) && below(height, 7.5)) flow_ = Flow::rising;
    depth = -y;
}

void objGeyser::draw(Painter& painter) {
    drawRim(painter, backRim);
    if (above(height, 0.15)) {
        painter.sprite(*sprite(), columnFrame_, position(), {.xscale = 2, .yscale = height});
        // The crown rides on the column's top; at height 8 it sits 144 above the base.
        painter.sprite(*sprite(), crownFrame_, {x, y - columnLength * height}, {.scale = 2});
    }
    drawRim(painter, frontRim);
}

void objGeyser::drawRim(Painter& painter, int half) const {
    painter.sprite(*sprite(), half, position(), {.scale = 2});
    // The danger look darkens the floor; the rim has to follow it.
    const auto* heroine = world().first<objMainChar>();
    if (heroine && heroine->alp > 0.5) {
        // A black copy over the rim, as strong as the excess over one half: at alp 0.8 it is drawn
        // at 0.3.
        painter.sprite(*sprite(), half, position(),
                       {.scale = 2, .colour = colours::black, .alpha = heroine->alp - 0.5});
    }
}

void registerGeyser(ObjectTypes& types) {
    types.add<objGeyser>("objGeyser", still("sprGeyser"));
}

} // namespace corvie
