#include "world/common/HeroineDouble.h"

#include "state/ArmorOverlay.h"
#include "state/Shakes.h"

namespace corvie {

void HeroineDouble::draw(Painter& painter) {
    // The jitter is random at each call, so it is taken once to keep body and armour together.
    const Point at = position() + jitter();
    painter.sprite(*sprite(), frame, at, lookOf(*this));
    drawArmor(world(), painter, global.armor_event, frame, at, alpha);
}

void HeroineDouble::putHeroineBack(Facing facing) {
    if (objMainChar* heroine = player()) {
        heroine->moveTo(position());
        heroine->alpha = 1;
    }
    global.dir = facing;
    alpha = 0;
    audio().play("sndClick");
}

void FlungDouble::create() {
    global.armor_event = "Carried";
}

void FlungDouble::step() {
    // Only a falling double can land; otherwise a throw from below `groundY_` would end at once.
    if (flight_ == Flight::flying && vspeed > 0 && y > groundY_) land();
    depth = -y - 2;
}

void FlungDouble::fling(Point velocity, double groundY) {
    flight_ = Flight::flying;
    groundY_ = groundY;
    frame = 1;
    hspeed = velocity.x;
    vspeed = velocity.y;
    gravity = 0.5;
}

void FlungDouble::land() {
    flight_ = Flight::landed;
    stop();
    // Without this she would start to fall again after `stop`.
    gravity = 0;
    setSprite("sprCorvieStandup");
    frame = 0;
    global.armor_event = "Standup";
    audio().play("sndWallSmash");
    world().make<objMinorScreenShake>(position());
    setTimer(getUp, 45);
}

} // namespace corvie
