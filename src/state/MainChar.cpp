#include "state/MainChar.h"

namespace corvie {

void objMainChar::freeze() {
    canMove = false;
    stop();
}

void objMainChar::create() {
    setMask("spr_Corvie_0");
    chooseSprite();
    moveTo({global.fx, global.fy});
    depth = -y;
    world().follow(*this);
    world().make<objMainCharMask>(position());
    setTimer(arrive, 10);
}

void objMainChar::onTimer(int timer) {
    canMove = true;
    if (timer == handBack) slip = false;
}

void objMainChar::step() {
    holdOrFollowScene();
    if (gameplayOnly) animateWalk();
    chooseSprite();
    if (canMove && !slip) walk();
    if (!overall) depth = -y;
}

void objMainChar::collide() {
    previous = previous - Point{xspeed, yspeed}; // a scene's push into a wall is undone too
    stopAtSolids();
}

void objMainChar::holdOrFollowScene() {
    if (gameplayOnly) {
        if (!canMove) stop();
        xspeed = yspeed = 0;
    }
    moveTo(position() + Point{xspeed, yspeed});
}

void objMainChar::animateWalk() {
    if (hspeed == 0 && vspeed == 0) move = false;
    if (move) {
        frameSpeed = 0.2;
    } else {
        holdFrame(0);
    }
}

void objMainChar::chooseSprite() {
    if (gameplayOnly) setSprite("spr_Corvie_" + std::to_string(static_cast<int>(global.dir)));
}

} // namespace corvie
