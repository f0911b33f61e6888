/*
 * Scrolls the credits up the screen, fades to black and restarts the game. Timers drive it in a
 * chain: the title stands alone, the text appears, then `scroll` and later `fade` set themselves
 * again each frame. `step` picks the speed, ends the scroll and watches the fade, and `draw`
 * subtracts the one scroll distance from each height.
 */
#include "frontend/Credits.h"

#include "frontend/Screen.h"
#include "runtime/ObjectTypes.h"

namespace corvie {
namespace {

// The scroll distance at which the roll stops. The brothers, placed at 2760 and 2747, then stand
// at 360 and 347.
constexpr double rollLength = 2400;

/// Its 77 lines end just above the two brothers.
constexpr std::string_view roll = R"(---CREDIT ROLL---


Corvie by the Corvie team
SDL (zlib) by its authors
OpenAL Soft (LGPL) by its authors
Vorbis (BSD) by Xiph.Org


-TEAM-


Corvie - falling, walking
Zib - guidance, teeth
Borval - tea, regret
Lankrig - arms
Gorlath - smoke, answers
Zolt - the entire royal guard


-THINGS USED-


pugixml, to read the rooms
by its authors
(MIT licence, not edited)

SimpleIni, to keep your save
by its authors
(MIT licence, not edited)


-SOUND AND OST-


MuseScore General soundfont (MIT), SoX

001 - Once Upon a Time - the Corvie team
002 - Your Only Zib - the Corvie team
003 - Another Fallen - the Corvie team
004 - Forgotten Palace - the Corvie team
005 - Elder Home - the Corvie team
006 - Minor Panic - the Corvie team
007 - Fire Fighter - the Corvie team
009 - Failed Star - the Corvie team
010 - Eh Heh Hah - the Corvie team
011 - Welcome Out - the Corvie team
012 - The Smoker - the Corvie team
013 - Neckwreck - the Corvie team


-SPECIAL THANKS-


Caddow
Brivel
Spindra
Fritlow
Houndel
Pondrel
The crow

and of course...
YOU!!










Thank you for playing!
See you next time...
Next demo: only if we are not eaten.)";

} // namespace

void objCredits::create() {
    audio().play("sndTitleSound");
    setTimer(showRoll, 90);
}

void objCredits::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case showRoll:
            audio().play("sndTitleSound");
            text = true;
            setTimer(scroll, 90);
            break;
        case scroll:
            yy += spd;
            setTimer(scroll, 1);
            break;
        case fade:
            alp += 0.01;
            setTimer(fade, 1);
            break;
    }
}

void objCredits::step() {
    if (above(yy, rollLength)) {
        // Putting `yy` back on the limit makes the test false from the next frame on. Otherwise
        // the 200-frame wait would begin anew each frame and the fade would never start.
        yy = rollLength;
        setTimer(scroll, 0);
        setTimer(fade, 200);
    }
    // The cover is fully black at 1, after about 100 frames; going on to 1.5 holds the black for
    // some 50 more.
    if (above(alp, 1.5)) world().restartGame();
    img += 0.15;
    // Up is tested first, so it wins when both keys are held. The whole roll takes 800 frames at 3
    // pixels and 2400 at 1.
    spd = keys().held(Key::Up) ? 3 : keys().held(Key::Down) ? 0.2 : 1;
}

void objCredits::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    painter.sprite("sprTitle", stillLogoFrame, {320, 240 - yy}, {.scale = 4});
    if (text) {
        painter.text({320, 340 - yy}, "DEMO END", {.colour = colours::yellow});
        painter.text({320, 490 - yy}, roll, {.lineSpacing = 28});
    }
    painter.sprite("sprZoltThinking", img, {370, 2760 - yy}, {.scale = 2});
    painter.sprite("sprGorlathCrackinBones", img, {270, 2747 - yy}, {.scale = 2});
    painter.cover(colours::black, alp);
}

void registerCredits(ObjectTypes& types) {
    types.add<objCredits>("objCredits");
}

} // namespace corvie
