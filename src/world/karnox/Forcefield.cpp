/*
 * Bars a passage until a lever is pulled. The two objects never refer to each other: the lever
 * sets global.karnoxLever, and the field reads it when created and on every step, and destroys
 * itself once it is set.
 */
#include "world/karnox/Forcefield.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"

namespace corvie {
namespace {

constexpr double span = 116;
// Relative to the field's position. The posts stand at 0 and 116, so it reaches 20 beyond the left
// one and 24 beyond the right.
constexpr Box showsWithin{-20, -60, 140, 60};

} // namespace

void objForcefield::create() {
    if (global.karnoxLever) return destroy();
    alpha = 0;
    area = Box{0, 10, span, 30};
}

void objForcefield::step() {
    if (global.karnoxLever) return destroy();
    const bool near = world().overlapping<objMainChar>(showsWithin.moved(position())) != nullptr;
    // Ten steps from unseen to full, and ten back. Only the picture fades; the area set in
    // create() stays the same while the field is invisible.
    alpha = std::clamp(alpha + (near ? 0.1 : -0.1), 0.0, 1.0);
    depth = -y;
}

void objForcefield::draw(Painter& painter) {
    painter.sprite("sprForcefieldMaker", frame, position(), {.scale = 2, .alpha = alpha});
    painter.sprite("sprForcefieldCenter", frame, {x + 38, y}, {.scale = 2, .alpha = alpha});
    painter.sprite("sprForcefieldMaker", frame, {x + span, y}, {.xscale = -2, .yscale = 2, .alpha = alpha});
}

void objLever::step() {
    // The frame is taken from the flag on every step, and create() runs this too, so a lever
    // pulled earlier shows as pulled from the start.
    InteractTrigger::step();
    frame = global.karnoxLever ? 1 : 0;
}

void objLever::interact() {
    if (global.karnoxLever) return;
    audio().play("sndClick");
    global.karnoxLever = true;
}

void registerForcefield(ObjectTypes& types) {
    types.add<objForcefield>("objForcefield", obstacle("sprForcefieldMaker", 0.25));
    types.add<objLever>("objLever", obstacle("sprLever"));
}

} // namespace corvie
