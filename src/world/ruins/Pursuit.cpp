/*
 * Drives the heroine through the basement. The knocking re-arms its own timer, Zib opens a talk as
 * she comes up to it, and objTimer counts down in frames while it holds the king 90 above her. At
 * zero runOut() shows him and sets his strike timer, and she is frozen from that frame on.
 */
#include "world/ruins/Pursuit.h"

#include "runtime/Numbers.h"
#include "runtime/ObjectTypes.h"
#include "state/Shakes.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/ruins/Borval.h"
#include "world/ruins/Concealment.h"

namespace corvie {

void objKnocking::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case knock:
            audio().play("sndWallSmash");
            world().make<objMinorScreenShake>(position());
            // The count includes this blow: after the first and second the next comes in 10
            // frames, after the third in 45.
            setTimer(knock, ++knocks_ % 3 == 0 ? 45 : 10);
            break;
    }
}

void objZibBasement::create() {
    constexpr int grinning = 4;
    frame = grinning;
    if (global.event > StoryEvent::cellarBolted) destroy();
}

void objZibBasement::step() {
    depth = -y;
    if (canDo && player() && player()->x > x - 150) freezeAndTalk();
}

void objTimer::create() {
    audio().play("sndBink");
}

void objTimer::step() {
    alp_ = std::min(alp_ + 0.1, 1.0);
    auto* heroine = world().first<objMainChar>();
    if (!heroine) return;
    for (objBorval* king : world().all<objBorval>()) king->moveTo(heroine->position() - Point{0, 90});
    // The count holds until timing is set. runOut() clears it again, which leaves framesLeft_ at
    // 0, so the line below freezes her on each later frame too.
    if (timing && --framesLeft_ == 0) runOut();
    if (framesLeft_ == 0) heroine->freeze();
}

void objTimer::runOut() {
    timing = false;
    audio().play("sndClick");
    global.dir = Facing::down;
    world().deactivateAll<objDarkness>();
    for (objBorval* king : world().all<objBorval>()) {
        king->alpha = 1;
        king->depth = -king->y;
        king->setTimer(objBorval::strike, 60);
    }
}

void objTimer::draw(Painter& painter) {
    // Rounded up: the full 85 seconds show as 1:25, and 0:00 appears only when no frame is left.
    const int seconds = (framesLeft_ + World::normalFrameRate - 1) / World::normalFrameRate;
    const TextLook look{.colour = {255, 0, 0}, .alpha = alp_};
    painter.useViewCoordinates();
    painter.sprite("sprTimer", 0, {400, 35}, {.scale = 2, .alpha = alp_});
    painter.setFont("fntFixedsys");
    painter.setAlign(Align::left);
    painter.text({440, 30}, std::to_string(seconds / 60), look);
    painter.text({460, 30}, ":", look);
    painter.text({480, 30}, twoDigits(seconds % 60), look);
}

void registerPursuit(ObjectTypes& types) {
    types.add<objKnocking>("objKnocking");
    types.add<objZibBasement>("objZibBasement", still("sprZibbieOW"));
    types.add<objTimer>("objTimer", {.depth = depths::sceneCover});
}

} // namespace corvie
