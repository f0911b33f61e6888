/*
 * Draws the bones and the cactus with which Zolt torments the heroine. One shared function paints
 * a bone of a given height, and the objects just change that height from step to step. The cactus
 * follows her position and depth and draws nothing while she is absent.
 */
#include "world/karnox/ZoltsTricks.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"

namespace corvie {

void drawRisingBone(Painter& painter, Point ground, double height) {
    const double top = ground.y - height;
    // Black first, then the knob, then a white shaft two pixels narrower on either side: in this
    // order a black outline remains and the shaft runs into the knob.
    painter.rectangle({ground.x - 5, top, ground.x + 5, ground.y}, colours::black);
    painter.sprite("sprBoneKnob", 0, {ground.x, top}, {.scale = 2});
    painter.rectangle({ground.x - 3, top, ground.x + 3, ground.y}, colours::white);
}

void objBoneAttackCutscene::create() {
    audio().play("sndThrow");
}

void objBoneAttackCutscene::step() {
    // Fully out after 17 steps; her HP goes down by one in every step, before and after that.
    height_ = std::min(height_ + 5, 85.0);
    --global.hp;
    audio().play("sndSoulHurt");
    depth = -y;
}

void objBoneAttackCutscene::draw(Painter& painter) {
    for (const double offset : {-30, -15, 0, 15, 30}) drawRisingBone(painter, {x + offset, y}, height_);
}

void objISCactusHead::create() {
    audio().play("sndThrow");
    height_ = world().room().width - y - 20;
}

void objISCactusHead::step() {
    height_ += climb_;
    if (height_ < 0) {
        // Clearing the speed as well keeps it on her head and the crash to a single sound, until
        // flyOff() sets a new speed.
        height_ = climb_ = 0;
        audio().play("sndWallSmash");
    }
    if (const auto* heroine = world().first<objMainChar>()) depth = heroine->depth - 1;
}

void objISCactusHead::draw(Painter& painter) {
    if (const auto* heroine = world().first<objMainChar>()) {
        painter.sprite("sprCactus", 0, heroine->position() + Point{4, -55 - height_}, {.scale = 2});
    }
}

void registerZoltsTricks(ObjectTypes& types) {
    types.add<objISCactusHead>("objISCactusHead");
    types.add<objBoneAttackCutscene>("objBoneAttackCutscene");
}

} // namespace corvie
