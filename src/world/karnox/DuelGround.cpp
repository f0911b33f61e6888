/*
 * Catches the heroine at a mark, sends the view ahead and darkens the scene before the talk
 * begins. During the face-off step() raises alp, from which draw() takes both fades, while the
 * speak timer opens the director 200 steps in.
 */
#include "world/karnox/DuelGround.h"

#include "runtime/ObjectTypes.h"
#include "runtime/Painter.h"
#include "world/common/Figures.h"
#include "world/karnox/Diner.h"

namespace corvie {

namespace {

constexpr double herMark = 1200;

} // namespace

void objZoltBattleTrigger::step() {
    objMainChar* heroine = player();
    if (!heroine) return;
    if (talk == waiting && heroine->x > herMark) {
        heroine->x = herMark;
        heroine->freeze();
        global.dir = Facing::right; // as her silhouette does
        world().make<objCameraZolt>(heroine->position());
        talk = faceOff;
        setTimer(speak, 200);
    }
    // At 0.04 a step she starts to darken after about 50 steps and he to appear after about 125;
    // both are full by about 150, ahead of speak at 200.
    if (talk == faceOff) alp += 0.04;
    y = heroine->y - 10;
}

void objZoltBattleTrigger::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case speak:
            // Settled before the director opens, so that the talk starts on the final route: a
            // nonzero area2monsters turns genocide into neutral.
            if (global.genocide() && global.area2monsters != 0) global.route = Route::neutral;
            openDirector();
            global.enemyIndex = enemy::zolt;
            global.area = 2;
            break;
    }
}

void objZoltBattleTrigger::draw(Painter& painter) {
    if (const objMainChar* heroine = player(); heroine && alp > 2) {
        const Look silhouette{.scale = 2, .colour = colours::black, .alpha = std::min(alp - 2, 1.0)};
        painter.sprite("spr_Corvie_1", 0, heroine->position(), silhouette);
        if (global.armor == "Carrot") painter.sprite("spr_Carrot_1", 0, heroine->position(), silhouette);
    }
    if (alp > 5) {
        painter.sprite("sprZoltCostume", objZoltScene::duelling, position(),
                       {.scale = 2, .colour = col, .alpha = std::min(alp - 5, 1.0)});
    }
}

void objCameraZolt::create() {
    hspeed = 6;
    world().follow(*this);
    // Thirty steps at 6 carry the view about 180 east of her.
    setTimer(halt, 30);
}

void registerDuelGround(ObjectTypes& types) {
    types.add<objZoltBattleTrigger>("objZoltBattleTrigger", {.depth = limelight});
    types.add<objCameraZolt>("objCameraZolt");
}

} // namespace corvie
