/*
 * Runs a man in a deckchair who is startled into talking. An outside call to noticeHer() starts a
 * staged sequence, which the clock timer plays on; it changes his picture, shakes him, records the
 * new state in global.fritState and opens the talk.
 */
#include "world/karnox/Fritlow.h"

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"
#include "world/common/Figures.h"

namespace corvie {

void objFritlowOW::create() {
    if (global.genocide()) return destroy();
    // The resigned picture is not stored, so it has to be restored from the saved state whenever
    // he is created.
    if (global.fritState == selling) giveUp();
}

void objFritlowOW::noticeHer() {
    img_ = peeking;
    staging_.start(&objFritlowOW::noticing);
}

void objFritlowOW::noticing() {
    if (staging_.at(40)) {
        img_ = shouting;
        shaking_ = true;
    }
    // The shaking lasts five steps, from 40 to 45. The state changes before the director opens, so
    // the talk finds him outraged already.
    if (staging_.at(45)) {
        shaking_ = false;
        global.fritState = outraged;
        openDirector();
        staging_.stop();
    }
}

void objFritlowOW::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

void objFritlowOW::draw(Painter& painter) {
    // Picked anew on every draw, and never 0 while he shakes. The chair is drawn without it and
    // stays still.
    const double jolt = shaking_ ? chance().pick({-2.0, 2.0}) : 0;
    painter.sprite(*sprite(), deckchair, position(), {.scale = 2});
    painter.sprite(*sprite(), img_, {x + jolt, y}, {.scale = 2});
}

void registerFritlow(ObjectTypes& types) {
    types.add<objFritlowOW>("objFritlowOW", obstacle("sprFritlow"));
}

} // namespace corvie
