#include "world/karnox/GorlathStand.h"

#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {

void objGorlathStand::step() {
    InteractTrigger::step();
    steps_ = (steps_ + 1) % 60;
}

void objGorlathStand::draw(Painter& painter) {
    const auto layer = [&](Frame shown) { painter.sprite(*sprite(), shown, position(), {.scale = 2}); };
    layer(back);
    layer(front);
    if (global.event == StoryEvent::hotDogStand) layer(steps_ < 30 ? awake : dozing);
}

} // namespace corvie
