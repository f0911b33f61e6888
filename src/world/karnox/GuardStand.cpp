/*
 * Runs a sentry box whose guard pops up to challenge the heroine once she has gone by. step()
 * watches the story and her position, slides him up or down and makes him tremble; draw() places
 * him between the box's back and front, so the front hides his lower part. Outside calls frighten
 * him, start the trembling or send him down.
 */
#include "world/karnox/GuardStand.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"
#include "world/karnox/KarnoxTheme.h"

namespace corvie {

void objDogstand::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case afterBattle:
            // The story moves on whether or not he survived; only the talk needs him alive.
            global.event = StoryEvent::guardFought;
            if (global.houndelAlive) openDirector();
            break;
    }
}

void objDogstand::step() {
    InteractTrigger::step();
    // Up at 3 a step and down at 1: he rises from 36 to 0 in 12 steps and takes 36 to sink back.
    sunk_ = std::clamp(sunk_ + (up_ ? -3 : 1), 0.0, hidden);
    const auto* heroine = world().first<objMainChar>();
    if (global.event == StoryEvent::guardAhead && heroine && heroine->x > x + 240) challenge();

    if (!trembling_) return;
    jitter_ = {chance().pick({-1.0, 0.0, 1.0}), chance().pick({0.0, 1.0, 2.0})};
    trembleSteps_ = (trembleSteps_ + 1) % 40;
    // The face changes every 20 steps, to listening at 20 and to frightened when the count wraps
    // to 0.
    if (trembleSteps_ % 20 == 0) face_ = trembleSteps_ == 20 ? listening : frightened;
}

void objDogstand::challenge() {
    up_ = true;
    // Leaving guardAhead keeps step() from issuing the challenge again.
    global.event = StoryEvent::guardChallenges;
    openDirector();
    pauseKarnoxTheme(audio());
}

void objDogstand::draw(Painter& painter) {
    painter.sprite(*sprite(), back, position(), {.scale = 2});
    if (global.houndelAlive) painter.sprite(*sprite(), face_, position() + jitter_ + Point{0, sunk_}, {.scale = 2});
    painter.sprite(*sprite(), front, position(), {.scale = 2});
}

void registerGuardStand(ObjectTypes& types) {
    types.add<objDogstand>("objDogstand", obstacle("sprDogstand"));
}

} // namespace corvie
