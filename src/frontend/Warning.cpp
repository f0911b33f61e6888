/*
 * Fades a content warning in, holds it until a key is pressed, then fades it out and changes the
 * room. The settings are loaded here first.
 */
#include "frontend/Warning.h"

#include <algorithm>

#include "frontend/Screen.h"
#include "frontend/StoredSettings.h"
#include "runtime/ObjectTypes.h"

namespace corvie {

void objWarningScreen::create() {
    loadSettings(world());
    loadResetCount(world());
}

void objWarningScreen::step() {
    // From -3 to 6 takes about 90 steps: the picture starts to show at 0 and the text, drawn at
    // alp - 3, at 3.
    alp = std::min(alp + (alpMove ? -0.1 : 0.1), brightest);
    if (below(alp, darkest)) world().goToRoom("rmIntroTitleMenu");
    // A key pressed during the fade-in has no effect.
    if (keys().anyPressed() && same(alp, brightest)) alpMove = true;
}

void objWarningScreen::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    painter.sprite("sprWarningBlood", 0, {320, 30}, {.scale = 2, .alpha = alp});
    painter.text({320, 70},
                 "This game is full of blood, gore,\n"
                 "disturbing images, depressing content,\n"
                 "flashing lights and all other things.\n\n"
                 "Not recommended to play if you're\n"
                 "pregnant, old, kid, pregnant kid,\n"
                 "old kid, pregnant old.\n\n"
                 "YOU WERE WARNED.\n\n"
                 "(Press any key to continue)",
                 {.alpha = alp - 3});
}

void registerWarning(ObjectTypes& types) {
    types.add<objWarningScreen>("objWarningScreen");
}

} // namespace corvie
