/*
 * Animates a battle body drawn in three parts: skewed legs, body and head. A gesture starts
 * through a timer, and `idle` then strikes its poses, adds the sway and moves the sidestep along.
 * Gestures and sway share `offset_` and `hips_`, which `draw` reads, while the sidestep moves the
 * whole body by its speed.
 */
#include "enemies/duel/KarmaBody.h"

namespace corvie {
namespace {

using Zolt = objZoltBattleImg;
using Moments = std::array<Zolt::Pose, 5>;

// After the frame come height, sideways offset and hips, in that order. `{armHigh, -3, {}, 0}`
// raises the body 3 pixels, leaves its sideways offset alone and straightens the legs.
constexpr Moments tlZoltArmDown{
    {{Zolt::armHigh, -3, {}, 0}, {Zolt::armHigh, -4}, {Zolt::armLevel, 0}, {Zolt::armLow, 5}, {Zolt::armLow, 4}}};
constexpr Moments tlZoltArmUp{
    {{Zolt::armLow, 3, {}, 0}, {Zolt::armLow, 4}, {Zolt::armLevel, 0}, {Zolt::armHigh, -5}, {Zolt::armHigh, -4}}};
constexpr Moments tlZoltArmRight{{{Zolt::resting, 0, 0, 0},
                                  {Zolt::resting, {}, -1, -1},
                                  {Zolt::armBent, {}, 1, 1},
                                  {Zolt::armOut, {}, 5, 5},
                                  {Zolt::armOut, {}, 4, 4}}};
// The poses of `tlZoltArmRight` backwards, so the last one sets every offset to zero.
constexpr Moments tlZoltArmLeft{{{Zolt::armOut, {}, 4, 4},
                                 {Zolt::armOut, {}, 5, 5},
                                 {Zolt::armBent, {}, 1, 1},
                                 {Zolt::resting, {}, -1, -1},
                                 {Zolt::resting, 0, 0, 0}}};

/// In the order of `Gesture`.
constexpr Moments gestures[] = {tlZoltArmDown, tlZoltArmUp, tlZoltArmRight, tlZoltArmLeft};

} // namespace

void objZoltBattleImg::sidestep() {
    if (dodge_ != Dodge::standing) return;
    dodge_ = Dodge::leaving;
    // `slide` takes 0.2 a frame off this speed, so he stops after about 35 frames, roughly 120
    // pixels to the left, before the timer sends him back at 40.
    hspeed = -7;
    setTimer(comeBack, 40);
}

void objZoltBattleImg::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case gestureDown:
        case gestureUp:
        case gestureRight:
        // The timer's number is also the index into `gestures`, so both must keep the order of
        // `Gesture`.
        case gestureLeft: gesture_.start(gestures[timer]); break;
        case comeBack:
            dodge_ = Dodge::returning;
            hspeed = 0.2;
            break;
    }
}

void objZoltBattleImg::idle() {
    if (const Pose* pose = gesture_.advance()) strike(*pose);
    flashed_ = flashing && !flashed_;
    if (move != Sway::none) sway();
    if (dodge_ != Dodge::standing) slide();
}

void objZoltBattleImg::strike(const Pose& pose) {
    bi_ = pose.body;
    offset_ = {pose.bx.value_or(offset_.x), pose.by.value_or(offset_.y)};
    hips_ = pose.hips.value_or(hips_);
}

void objZoltBattleImg::sway() {
    const double way = move == Sway::left ? -1 : 1;
    offset_.x += way * swayStep_;
    hips_ += way * 0.4;
    swayStep_ -= 0.01;
    const double lean = offset_.x;
    if (std::abs(lean) > 4) {
        move = lean < 0 ? Sway::right : Sway::left;
        swayStep_ = 0.5;
    } else if (lean <= 0) {
        offset_.y += lean > -2 ? -0.5 : 0.5;
    } else {
        offset_.y += lean <= 2 ? -0.25 : 0.25;
    }
    // The rises and falls above need not cancel out, so the height is reset at the middle. A sway
    // step is at most 0.8 pixels and this band is 1 wide, so no crossing misses it.
    if (std::abs(lean) <= 0.5) offset_.y = 0;
}

void objZoltBattleImg::slide() {
    hspeed += 0.2;
    const double mark = onScreen({320, 0}).x;
    const bool arrived = dodge_ == Dodge::leaving ? above(hspeed, -0.2) : x > mark - 2;
    if (!arrived) return;
    // He is still speeding up when he gets here and may overshoot, so he is put exactly on the
    // mark.
    if (dodge_ == Dodge::returning) x = mark;
    dodge_ = Dodge::standing;
    hspeed = 0;
}

void objZoltBattleImg::draw(Painter& painter) {
    // Only the top corners follow the hips and the height; the bottom ones keep the feet planted.
    painter.skewedSprite(
        "sprZoltKarmaLegs", 0,
        {{{x - 42 + hips_, y - 36 + offset_.y}, {x + 42 + hips_, y - 42 + offset_.y}, {x + 42, y}, {x - 42, y}}});
    painter.sprite(*sprite(), static_cast<int>(bi_), position() + offset_, {.scale = 2});
    painter.sprite(*sprite(), hi + (flashed_ ? 1 : 0), {x + offset_.x, y + 1.7 * offset_.y}, {.scale = 2});
}

} // namespace corvie
