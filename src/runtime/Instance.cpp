/*
 * Carries out what an instance can do for itself: timers, animation, motion and collision tests,
 * with the shared services fetched from its World. Removal only marks it as not alive and tells
 * the World's list, so the searches here skip such instances. `applyMotion` notes the old position
 * in `previous`, from which `stopAtSolids` later starts, so the move has to come first.
 */
#include "runtime/Instance.h"

#include <algorithm>

#include "runtime/Slide.h"
#include "runtime/World.h"

namespace corvie {

const std::string& Instance::typeName() const {
    return type_->name;
}

void Instance::destroy() {
    if (!alive_) return;
    // Before the handler, so that a `destroy` called from within `onDestroy` returns at once.
    deactivate();
    onDestroy();
}

void Instance::deactivate() {
    alive_ = false;
    world_->instances_.noteRemoval();
}

void Instance::setTimer(int timer, int frames) {
    // Stored as an absolute frame, with 0 for not set: 30 frames set in frame 100 give 130, and in
    // frame 110 `timerLeft` returns 20. A timer number outside the array throws.
    due_.at(timer) = frames > 0 ? world_->frameNumber() + frames : 0;
    timersSet_ = true;
}

int Instance::timerLeft(int timer) const {
    return static_cast<int>(std::max<std::int64_t>(due_.at(timer) - world_->frameNumber(), 0));
}

void Instance::setSprite(std::string_view name) {
    if (!shows(name)) sprite_ = name.empty() ? nullptr : &world_->assets().sprite(name);
}

void Instance::setMask(std::string_view spriteName) {
    mask_ = &world_->assets().sprite(spriteName);
}

void Instance::holdFrame(double shown) {
    frame = shown;
    frameSpeed = 0;
}

void Instance::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

void Instance::setMotion(double direction, double speed) {
    const Point velocity = polar(speed, direction);
    hspeed = velocity.x;
    vspeed = velocity.y;
}

Shape Instance::shapeAt(Point place) const {
    // `area` wins over any mask and is only moved, not scaled or turned. With neither mask nor
    // sprite the shape is a default one.
    if (area) return Shape(area->moved(place));
    const Sprite* mask = mask_ ? mask_ : sprite_;
    return mask ? Shape(*mask, frame, place, {xscale, yscale}, angle) : Shape();
}

Instance* Instance::firstTouching(ClassTest test, Point place) const {
    const auto& candidates = world_->instances_.ofClass(test);
    // Spares building the shape when there is nothing to test against.
    if (candidates.empty()) return nullptr;
    const Shape own = shapeAt(place);
    for (Instance* other : candidates) {
        if (other != this && other->alive_ && own.overlaps(other->shape())) return other;
    }
    return nullptr;
}

bool Instance::placeFree(Point place) const {
    const Shape own = shapeAt(place);
    return std::ranges::none_of(world_->instances_.all(), [&](const auto& other) {
        return other->solid && other->alive_ && other.get() != this && own.overlaps(other->shape());
    });
}

void Instance::stopAtSolids() {
    if (placeFree(position())) return;
    Point speeds{hspeed, vspeed};
    // Starts again from `previous`, not from the blocked place, and takes the speeds back
    // afterwards.
    moveTo(slideAlongSolids(previous, speeds, [this](Point place) { return placeFree(place); }));
    hspeed = speeds.x;
    vspeed = speeds.y;
}

bool Instance::outsideRoom() const {
    const Box room{0, 0, world_->room().width, world_->room().height};
    const Box bounds = shape().bounds();
    // Without a shape, the position alone decides.
    return bounds.empty() ? !room.contains(position()) : !room.overlaps(bounds);
}

Audio& Instance::audio() const {
    return world_->audio();
}

const Keyboard& Instance::keys() const {
    return world_->keys();
}

Chance& Instance::chance() const {
    return world_->chance();
}

Point Instance::view() const {
    return world_->view().origin;
}

Point Instance::viewCentre() const {
    return view() + Point{screenWidth / 2.0, screenHeight / 2.0};
}

void Instance::draw(Painter& painter) {
    painter.self(*this);
}

void Instance::animate() {
    animationEnded_ = false;
    if (frameSpeed == 0) return;
    frame += frameSpeed;
    // Repeated fractions drift, so a value that `same` takes for whole is made exactly whole
    // before the range test.
    if (same(frame, std::round(frame))) frame = std::round(frame);
    if (!sprite_ || (frame >= 0 && frame < sprite_->frames)) return;
    // Wraps both ways: with 4 frames, 4.5 becomes 0.5, and -0.5 becomes 3.5 because `floor` rounds
    // down to -1.
    frame -= sprite_->frames * std::floor(frame / sprite_->frames);
    animationEnded_ = true;
}

void Instance::applyMotion() {
    previous = position();
    if (gravity != 0) {
        const Point pull = polar(gravity, gravityDirection);
        hspeed += pull.x;
        vspeed += pull.y;
    }
    x += hspeed;
    y += vspeed;
}

} // namespace corvie
