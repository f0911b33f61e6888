/*
 * Decides who stands in the town square, from the route and the story state, by letting figures
 * destroy themselves as they are created.
 */
#include "world/ruins/Townsfolk.h"

#include "dialogue/Director.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "world/common/Figures.h"

namespace corvie {

// The bounds are exclusive: an x of exactly 180 gives none, and on the Genocide route such a
// figure is destroyed.
objPondrelNPC::Role objPondrelNPC::role() const {
    if (x > 180 && x < 220) return Role::adviser;
    if (x > 720 && x < 800) return Role::miser;
    if (x > 940 && x < 1020) return Role::warden;
    return Role::none;
}

void objPondrelNPC::create() {
    if (!global.genocide()) return;
    // The key is left only for her first visit: walking away from it, even with full pockets, loses it.
    if (role() != Role::warden || global.pondrelState != keyNotOffered) return destroy();
    setSprite("sprKey");
    global.pondrelState = keyDropped;
}

void objEyvoNPC::create() {
    if (global.genocide()) destroy();
}

void objEyvoNPC::step() {
    InteractTrigger::step();
    const auto* director = world().first<objGLOBALDIALOGUE>();
    // With no director, or once its talk has ended, the sprite is held at frame 0.
    if (can && director && !director->talkEnd()) {
        frameSpeed = 0.2;
    } else {
        holdFrame(0);
    }
}

void objBrivelNPC::create() {
    if (global.brivelState) destroy();
}

void registerTownsfolk(ObjectTypes& types) {
    types.add<objPondrelNPC>("objPondrelNPC", obstacle("sprPondrelNPC", 0.1));
    types.add<objEyvoNPC>("objEyvoNPC", obstacle("sprEyvoNPC"));
    types.add<objBrivelNPC>("objBrivelNPC", obstacle("sprBrivelNPC", 0.1));
}

} // namespace corvie
