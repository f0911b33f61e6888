/*
 * Runs the title logo and the later sequence of title cards. The logo plays its sounds at set
 * animation frames and hands over to the menu on an accept key; the cards advance by a timer that
 * each strike sets again, until the last one leaves for the next room.
 */
#include "frontend/Title.h"

#include "frontend/MainMenu.h"
#include "frontend/StoredSettings.h"
#include "runtime/ObjectTypes.h"
#include "state/Fades.h"
#include "state/GlobalState.h"
#include "state/SaveFile.h"
#include "ui/Keys.h"

namespace corvie {

void objTitle::create() {
    // Keys count from frame 30 but the prompt appears at 90, so a player who knows the screen can
    // go on before being asked.
    setTimer(takeKeys, 30);
    setTimer(showPrompt, 90);
    readSaveFile(world(), SaveKeys::saveFlag);
    loadResetCount(world());
}

void objTitle::step() {
    if (same(frame, 3)) audio().play("sndAppear");
    if (same(frame, 15)) {
        audio().play("sndTitleSound");
        specialText = true;
    }
    if (above(frame, 22)) holdFrame(22);
    if (canNext && acceptPressed(keys())) {
        world().make<objTip>({});
        // This relies on create having read the save flag, which picks the music.
        audio().loop(global.hasSave ? "musFullMenu" : "musMenu");
        destroy();
    }
}

void objTitle::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    painter.self(*this);
    painter.setFont("fntMars");
    if (draws) painter.text({320, 320}, "press z or enter to continue", {.alpha = 0.5});
    if (!specialText || !world().host().inOctober()) return;
    painter.setFont("fntFixedsys");
    painter.text({400, 85}, "SPOOKY MONTH TIME!!!",
                 {.xscale = chance().real(1.5, 1.6),
                  .yscale = chance().real(1.5, 1.6),
                  .angle = 15,
                  .shadesTo = colours::yellow});
}

void objTitle2::strike() {
    audio().play("sndTitleSound");
    setTimer(nextCard, 120);
}

void objTitle2::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case nextCard:
            // No strike follows here, so the timer is not set again. Three cards of 120 frames
            // each make 360 frames in all.
            if (img == nothing) {
                world().make<objRoomIntro>(viewCentre());
                world().goToNextRoom();
            } else {
                ++img;
                strike();
            }
            break;
    }
}

void objTitle2::draw(Painter& painter) {
    beginScreen(painter, Align::left);
    // The third card matches neither test, which leaves the screen without a picture or text.
    if (img == logo) painter.sprite("sprTitle", stillLogoFrame, {320, 240}, {.scale = 4});
    if (img == byline)
        painter.text({200, 240}, "By the Corvie team", {.scale = 1.5, .angle = 5, .colour = colours::red});
}

void registerTitle(ObjectTypes& types) {
    types.add<objTitle>("objTitle", {.sprite = "sprTitle", .scale = 4, .frameSpeed = 0.5});
    types.add<objTitle2>("objTitle2");
}

} // namespace corvie
