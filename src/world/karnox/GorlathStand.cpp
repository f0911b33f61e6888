/*
 * Draws a stand in layers and, while the story is at hotDogStand, its keeper over them, who nods
 * off and wakes by a step counter.
 */
#include "world/karnox/GorlathStand.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"
#include "world/common/Figures.h"

namespace corvie {

void objGorlathStand::step() {
    InteractTrigger::step();
    // Wraps after 59: he is awake for steps 0 to 29 and dozes from 30 to 59.
    steps_ = (steps_ + 1) % 60;
}

void objGorlathStand::draw(Painter& painter) {
    const auto layer = [&](Frame shown) { painter.sprite(*sprite(), shown, position(), {.scale = 2}); };
    layer(back);
    layer(front);
    if (global.event == StoryEvent::hotDogStand) layer(steps_ < 30 ? awake : dozing);
}

void registerGorlathStand(ObjectTypes& types) {
    types.add<objGorlathStand>("objGorlathStand", obstacle("sprGorlathStand"));
}

} // namespace corvie
