#include "frontend/Quitting.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

constexpr int indicatorFrames = 4;
constexpr int indicatorDelay = 10;
constexpr double quitLevel = 1.1;

} // namespace

void objQuitting::replace(World& world) {
    world.deactivateAll<objQuitting>();
    world.make<objQuitting>({});
}

void objQuitting::create() {
    setTimer(nextFrame, indicatorDelay);
}

void objQuitting::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case nextFrame:
            setTimer(nextFrame, indicatorDelay);
            img = (img + 1) % indicatorFrames;
            break;
    }
}

void objQuitting::onKeys() {
    alp = keys().held(Key::Esc) ? alp + 0.05 : 0;
    if (keys().pressed(Key::F4)) world().host().toggleFullscreen();
}

void objQuitting::step() {
    if (above(alp, quitLevel)) world().endGame();
    // Every track and every sound takes its volume, also those heard in one place only, such as the king's house
    // theme and the creak of a door: at 0 % nothing of its kind is heard.
    audio().setVolumes(global.mus, global.snd);
}

void objQuitting::draw(Painter& painter) {
    painter.useViewCoordinates();
    painter.sprite("sprQuitting", img, {10, 10}, {.alpha = alp});
}

void registerQuitting(ObjectTypes& types) {
    types.add<objQuitting>("objQuitting", {.depth = depths::overlay, .persistent = true});
}

} // namespace corvie
