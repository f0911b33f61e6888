/*
 * Runs the battle frame and what hangs on it. The frame makes its four walls, then changes its
 * half width x1 in timed steps; each wall reads x1 every step and places itself on its side. The
 * walls only follow, so a resize has to change x1 alone.
 */
#include "battle/BattleBox.h"

#include "battle/Bands.h"
#include "battle/BattleObject.h"
#include "battle/Fight.h"
#include "runtime/ObjectTypes.h"

namespace corvie {
namespace {

/// The step of a resize, by the distance still to go.
constexpr Band resizeSteps[] = {{50, 15}, {40, 12}, {30, 10}, {20, 8},   {10, 5}, {8, 4},
                                {6, 3},   {4, 2},   {2, 1},   {1, 0.75}, {0, 0.5}};

} // namespace

void objBattleGround::create() {
    world().make<objBGup>(position());
    world().make<objBGdown>(position());
    world().make<objBGright>(position());
    world().make<objBGleft>(position());
}

// Picks the step from the distance left, so a resize starts fast and slows as it closes in. From
// 310 to 70 the distance is 240 and the step 15; at 45 left it is 12, at 3 left it is 1. The timer
// is armed for a single step, and onTimer calls this again for the next.
void objBattleGround::resizeTo(double halfWidth) {
    goal_ = halfWidth;
    change = valueAt(resizeSteps, std::abs(goal_ - x1));
    setTimer(resize, 1);
}

void objBattleGround::snapOpen() {
    x1 = goal_ = maximumX;
    setTimer(resize, 0);
}

void objBattleGround::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case resize:
            // A remainder no larger than the step is taken in one go, so x1 ends exactly on the
            // goal and cannot swing past it. The timer is not armed again, which ends the resize.
            if (!above(std::abs(goal_ - x1), change)) {
                x1 = goal_;
                break;
            }
            x1 += std::copysign(change, goal_ - x1);
            resizeTo(goal_);
            break;
        case halt: setTimer(resize, 0); break;
    }
}

void objBattleGround::draw(Painter& painter) {
    // The border is 5 pixels thick and lies across the edge at x1: with x1 at 70 the outer width
    // is 145 and the inner 135.
    const Box outer{x - x1 - 2, y - y1 - 2, x + x1 + 3, y + y1 + 3};
    const Box inner = outer.grown(-5);
    painter.rectangle({outer.left, outer.top, outer.right, inner.top}, colours::white);
    painter.rectangle({outer.left, inner.bottom, outer.right, outer.bottom}, colours::white);
    painter.rectangle({outer.left, inner.top, inner.left, inner.bottom}, colours::white);
    painter.rectangle({inner.right, inner.top, outer.right, inner.bottom}, colours::white);
}

void BoxWall::create() {
    constexpr double reach = 400;
    constexpr double half = objBattleGround::wallThickness / 2;
    // The area is relative to the wall's own position. Half the thickness is 3, so a wall's inner
    // face lies just where inside() ends.
    area = outward_.x == 0 ? Box{-reach, -half, reach, half} : Box{-half, -reach, half, reach};
    // Places the wall at once, without waiting for its first regular step.
    step();
}

void BoxWall::step() {
    if (const auto* box = world().first<objBattleGround>()) {
        moveTo(box->position() + Point{outward_.x * box->x1, outward_.y * objBattleGround::y1});
    }
}

void objBattleBack::draw(Painter& painter) {
    painter.cover(colours::black);
    if (fight().row().onStage) painter.sprite("sprBackground", 0, onScreen({15, 10}));
}

void registerBattleBox(ObjectTypes& types) {
    using namespace battleDepth;

    types.add<objBattleBack>("objBattleBack", {.depth = backdrop});
    types.add<objBattleGround>("objBattleGround", {.depth = box});
    types.add<objBGup>("objBGup", {.visible = false});
    types.add<objBGdown>("objBGdown", {.visible = false});
    types.add<objBGright>("objBGright", {.visible = false});
    types.add<objBGleft>("objBGleft", {.visible = false});
}

} // namespace corvie
