/*
 * Shakes the picture by showing a second view and moving its origin at each step.
 */
#include "state/Shakes.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"

namespace corvie {

void ScreenShake::create() {
    world().view().secondShown = true;
    world().view().secondOrigin = view();
    // The endless shake passes 0 here and relies on that never firing.
    setTimer(end, frames_);
}

void ScreenShake::step() {
    const auto jolt = [this] { return chance().pick({-pixels_, pixels_}); };
    // Starts from view() each time, so jolts never add up; with 2 pixels, each axis is off by -2
    // or 2, never 0.
    world().view().secondOrigin = view() + Point{jolt(), jolt()};
}

void ScreenShake::onDestroy() {
    world().view().secondShown = false;
}

void registerShakes(ObjectTypes& types) {
    types.add<objMinorScreenShake>("objMinorScreenShake");
    types.add<objNormalScreenShake>("objNormalScreenShake");
    types.add<objNormalScreenShakeNeverend>("objNormalScreenShakeNeverend");
    types.add<objBigScreenExplosion>("objBigScreenExplosion");
}

} // namespace corvie
