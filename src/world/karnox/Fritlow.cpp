#include "world/karnox/Fritlow.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"
#include "world/common/Figures.h"

namespace corvie {

void objFritlowOW::create() {
    if (global.genocide()) return destroy();
    if (global.fritState == selling) giveUp();
}

void objFritlowOW::noticeHer() {
    img_ = peeking;
    setTimer(jump, 40);
}

void objFritlowOW::onTimer(int timer) {
    if (timer == jump) {
        img_ = shouting;
        setTimer(shout, 5);
    } else {
        global.fritState = outraged;
        openDirector();
    }
}

void objFritlowOW::draw(Painter& painter) {
    const double jolt = timerLeft(shout) > 0 ? chance().pick({-2.0, 2.0}) : 0;
    painter.sprite(*sprite(), deckchair, position(), {.scale = 2});
    painter.sprite(*sprite(), img_, {x + jolt, y}, {.scale = 2});
}

void registerFritlow(ObjectTypes& types) {
    types.add<objFritlowOW>("objFritlowOW", obstacle("sprFritlow"));
}

} // namespace corvie
