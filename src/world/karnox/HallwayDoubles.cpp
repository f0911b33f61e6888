/*
 * Stands in for the heroine while she is thrown about, and moves the real one along so that she is
 * in the right place when the double goes. One double slides away after the hug. The other is
 * carried to the boot, kicked at the cactus and, after 90 steps, gives her back and brings in
 * Zolt. The cactus reacts by touch alone: it leaps when the kicked double reaches it.
 */
#include "world/karnox/HallwayDoubles.h"

#include "runtime/ObjectTypes.h"
#include "state/ArmorOverlay.h"
#include "state/Shakes.h"
#include "world/common/Blood.h"
#include "world/common/Figures.h"
#include "world/karnox/Gorlath.h"
#include "world/karnox/Zolt.h"

namespace corvie {

void objCorvieFallAfterHug::create() {
    audio().play("sndSoulHurt");
    audio().play("sndMonsterHurt");
    for (int drop = 0; drop < 15; ++drop)
        world().make<objBlood>({x + chance().real(-10, 10), y + chance().real(-20, 20)});
}

void objCorvieFallAfterHug::step() {
    // The target is worked out anew on each step, so she would follow if he moved. Without him she
    // stays where she fell.
    if (const auto* gorlath = world().first<objGorlath>()) glideToward(gorlath->position() + Point{80, 19}, 1.0 / 8);
    if (objMainChar* heroine = player()) heroine->moveTo(position());
    depth = -y;
}

void objCorvieBeingKicked::create() {
    auto* gorlath = world().first<objGorlath>();
    if (gorlath) gorlath->pose("sprGorlathDown"); // He turns round to pick her up.
    // Above him, where he holds her. Without him the target is her own position and she does not
    // move until the kick.
    target_ = gorlath ? gorlath->position() - Point{0, 30} : position();
    // Noted at the start, so that the armour drawn over her keeps the facing she had when he
    // picked her up.
    facingPose_ = facingDigit(global.dir);
    area = Box{}; // On her way to his boot she must not brush the cactus.
    // The real heroine is hidden, not removed, since the double is drawn in her place.
    if (objMainChar* heroine = player()) heroine->alpha = 0;
    global.armor_event = "None";
    audio().play("sndClick");
    staging_.start(&objCorvieBeingKicked::beingKicked);
}

void objCorvieBeingKicked::step() {
    glideToward(target_, 0.1);
    if (objMainChar* heroine = player()) heroine->moveTo(position());
    // Sorted as if she stood 40 further down, because she is lifted off the floor.
    depth = -y - 40;
}

void objCorvieBeingKicked::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

// He carries her to his boot, and punts her behind the cactus.
void objCorvieBeingKicked::beingKicked() {
    if (staging_.at(30)) takeTheBoot();
    if (staging_.at(90)) {
        staging_.stop();
        getUp();
    }
}

void objCorvieBeingKicked::takeTheBoot() {
    audio().play("sndWallSmash");
    world().make<objMinorScreenShake>(position());
    setSprite("sprCorvieKicked");
    // Gives back the area that create() emptied, so from here on the cactus can be touched.
    area = Box{-16, 0, 16, 33};
    // No longer "None", so draw() stops adding the facing armour over the kicked picture.
    global.armor_event = "Kicked";
    // A new target is all the flight needs; step() goes on gliding toward it. With no cactus she
    // stays above him.
    if (const auto* cactus = world().first<objISCactus>()) target_ = cactus->position() - Point{0, 20};
    for (objGorlath* gorlath : world().all<objGorlath>()) gorlath->pose("sprGorlathKick");
}

void objCorvieBeingKicked::getUp() {
    moveTo(target_); // The glide never quite arrives, and she must not be left between two pixels.
    putHeroineBack(Facing::down);
    if (objMainChar* heroine = player()) heroine->gameplayOnly = true;
    for (objGorlath* gorlath : world().all<objGorlath>()) gorlath->defaultt = true;
    audio().stop("musTheSmoker");
    // He enters from 50 outside the view's left edge.
    world().make<objZolt>(view() + Point{-50, 320});
    destroy();
}

void objCorvieBeingKicked::draw(Painter& painter) {
    HeroineDouble::draw(painter);
    if (global.armor_event == "None") drawArmor(world(), painter, facingPose_, frame, position(), alpha);
}

void objISCactus::step() {
    InteractTrigger::step();
    // Flight is tested before touch, so contact in mid-air does not launch it again. It starts
    // level with restY_ and rises first, so being below that line means it has come down.
    if (flying_ && y > restY_) {
        flying_ = false;
        y = restY_;
        // All three must be cleared, or it would go on falling or stay tilted at the angle where
        // the spin stopped.
        vspeed = gravity = angle = 0;
        audio().play("sndWallSmash");
    } else if (flying_) {
        angle += 24;
    } else if (touching<objCorvieBeingKicked>()) {
        flying_ = true;
        // The upward speed is used up after 14 steps, and then it falls.
        vspeed = -7;
        gravity = 0.5;
    }
    // It blocks the way only while it stands on the ground.
    solid = !flying_;
}

void registerHallwayDoubles(ObjectTypes& types) {
    types.add<objCorvieFallAfterHug>("objCorvieFallAfterHug", still("sprCorvieFallAfterHug"));
    types.add<objCorvieBeingKicked>("objCorvieBeingKicked", still("spr_Corvie_3"));
    types.add<objISCactus>("objISCactus", obstacle("sprCactus"));
}

} // namespace corvie
