/*
 * Runs the dance and the flight that ends it. dance() sets step() cycling the frames and, after
 * 120 frames, the liftOff timer takes over the movement, re-arming itself. The first lift sets
 * spookyWas, so create() removes the pair from then on.
 */
#include "world/ruins/SkidAndPump.h"

#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

constexpr int firstDanceFrame = 1;
constexpr int danceFrames = 4;
constexpr int framesPerDanceStep = 3;
constexpr int crestfallenFrame = 5;

} // namespace

void objSkidAndPump::create() {
    if (global.spookyWas) destroy();
}

void objSkidAndPump::dance() {
    dancing_ = true;
    setTimer(liftOff, 120);
}

void objSkidAndPump::droop() {
    frame = crestfallenFrame;
}

void objSkidAndPump::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case liftOff:
            solid = false;
            // The spin grows with the climb: at a vspeed of -0.1 they turn by 0.4, at -0.2 by 0.8.
            vspeed -= 0.1;
            angle -= 4 * vspeed;
            global.spookyWas = true;
            setTimer(liftOff, 1);
            break;
    }
}

void objSkidAndPump::step() {
    InteractTrigger::step();
    if (!dancing_) return;
    // Counts 0 to 2 show frame 1, 3 to 5 frame 2, and 12 is back at frame 1.
    const int danceStep = framesDanced_++ / framesPerDanceStep;
    frame = firstDanceFrame + danceStep % danceFrames;
}

void registerSkidAndPump(ObjectTypes& types) {
    types.add<objSkidAndPump>("objSkidAndPump", obstacle("sprSkidAndPump"));
}

} // namespace corvie
