/*
 * Animates the king's body in battle and draws it from separate frames of one sprite. start() sets
 * up the route's look, and idle() then advances the bob and the flames and watches the monster's
 * HP. The drawing methods only read that state, so chest, arms and head all move from the single
 * value yy_. At 0 HP, idle() tears the fight down and makes the death scene in the body's place.
 */
#include <algorithm>

#include "battle/Fight.h"
#include "enemies/Borval.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

enum Part {
    legs = 1,
    fireArm = 3,
    chest = 4,
    skirts = 5,
    clawArm = 19,
    darkChest = 20,
    darkCollar = 21,
    darkSkirts = 22,
    shadowWing = 23,
};

// In the order of `Axe`.
constexpr int axeArms[] = {2, 6, 7, 8};
// Indexed by the same Axe value as the table above: swinging, 2, gives frame 26 here and 7 there.
constexpr int darkAxeArms[] = {18, 25, 26, 27};

} // namespace

void objBorvalFight::start() {
    shake = Shake::ignore;
    if (!global.genocide()) return;
    headim = possessed;
    for (const Point offset : {Point{125, -110}, Point{165, 10}, Point{85, 10}}) {
        world().make("objCirclingFire", position() + offset).blend = blend;
    }
}

void objBorvalFight::idle() {
    bob();
    fireIm_ += 0.2;
    fireYScale_.advance();
    if (fight().monsterHp > 0) return;
    fight().tearDown();
    world().make("objBorvalDeathScene", position());
}

// Moves yy_ between -3 and 6 by 0.2 a frame, so a full stroke takes about 45 frames, with a rest
// of 10 at each end.
void objBorvalFight::bob() {
    if (timerLeft(rest) > 0) return;
    yy_ += sinking_;
    if (!above(yy_, 6) && !below(yy_, -3)) return;
    // Puts yy_ on the limit before the direction flips, so the next step leads back inside.
    yy_ = std::clamp(yy_, -3.0, 6.0);
    sinking_ = -sinking_;
    setTimer(rest, 10);
}

// The head goes on last, over the other parts, and sinks half as far as the chest: 3 when yy_ is
// 6.
void objBorvalFight::draw(Painter& painter) {
    global.genocide() ? drawPossessed(painter) : drawKing(painter);
    drawPart(painter, headim, yy_ / 2);
}

void objBorvalFight::drawKing(Painter& painter) const {
    drawPart(painter, legs);
    drawPart(painter, skirts);
    drawPart(painter, chest, yy_);
    drawPart(painter, axeArms[static_cast<int>(handim)], 0, yy_);
    drawPart(painter, fireArm, 0, -yy_);
    painter.sprite("sprBorvalFireBig", fireIm_, {x + 125, y - 65 - 2 * yy_}, lookOf(*this));
}

void objBorvalFight::drawPossessed(Painter& painter) const {
    for (const auto& [left, side] : {std::pair{0.0, 1.0}, {320, -1}, {320, 1}, {640, -1}}) {
        painter.sprite("sprFireLine", fireIm_, onScreen({left, 240}),
                       {.xscale = side, .yscale = fireYScale_.value, .alpha = 0.6});
    }
    // The second wing is mirrored and turns the opposite way: at yy_ 6, by 36 and -36.
    for (const double side : {1, -1}) drawPart(painter, shadowWing, 0, 6 * yy_ * side, side);
    drawPart(painter, legs);
    drawPart(painter, darkSkirts);
    drawPart(painter, darkChest, yy_);
    drawPart(painter, clawArm, 0, -yy_);
    drawPart(painter, darkCollar, yy_);
    drawPart(painter, darkAxeArms[static_cast<int>(handim)], 0, yy_);
}

void objBorvalFight::drawPart(Painter& painter, int part, double sink, double turn, double side) const {
    painter.sprite(*sprite(), part, {x, y + sink}, {.scale = 2, .xscale = side, .angle = turn, .colour = blend});
}

} // namespace corvie
