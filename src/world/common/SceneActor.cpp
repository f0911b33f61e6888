/*
 * Supplies what scene figures share: opening the director, freezing the heroine, trembling, and a
 * walk whose sprite follows `dir`. A trigger runs through `freezeAndTalk`; `pose` suspends the
 * walk sprites by clearing `defaultt`, which `showWalk` checks.
 */
#include "world/common/SceneActor.h"

#include <algorithm>

#include "dialogue/Director.h"

namespace corvie {

void SceneActor::openDirector() {
    world().make<objGLOBALDIALOGUE>(position());
}

void SceneActor::freezeAndTalk() {
    canDo = false;
    freezePlayer(world());
    openDirector();
}

void SceneActor::talkAt(std::span<const TalkPoint> points) {
    const objMainChar* heroine = player();
    const auto passed = [&](const TalkPoint& point) { return talk == point.talk && heroine->x > point.x; };
    if (!heroine || std::ranges::none_of(points, passed)) return;
    // Moving on first keeps the same point from firing again on the next step. With a point {0,
    // 300} and the heroine at 310, `talk` goes from 0 to 1.
    ++talk;
    freezeAndTalk();
}

Point SceneActor::jitter() const {
    if (!shake) return {};
    return {chance().pick({-1.0, 1.0}), chance().pick({-1.0, 1.0})};
}

void SceneActor::draw(Painter& painter) {
    if (sprite()) painter.sprite(*sprite(), frame, position() + jitter(), lookOf(*this));
}

void WalkingActor::pose(std::string_view spriteName, double poseSpeed) {
    defaultt = false;
    setSprite(spriteName);
    frameSpeed = poseSpeed;
}

void WalkingActor::walk(Facing facing, Point velocity) {
    dir = facing;
    hspeed = velocity.x;
    vspeed = velocity.y;
}

void WalkingActor::showWalk() {
    if (!defaultt) return;
    // Indexed by the facing's value, so the order must match the enum: 2 gives "Left".
    constexpr const char* byFacing[] = {"Down", "Right", "Left", "Up"};
    setSprite(walkSprites_ + byFacing[static_cast<int>(dir)]);
    depth = -y;
    if (speed() > 0) {
        frameSpeed = 0.2;
    } else {
        holdFrame(0);
    }
}

} // namespace corvie
