/*
 * Draws the player's line below the battle box in one of two layouts, chosen by global.MAGIC: the
 * plain one with karma and poison, or the one with a TP bar. It changes no state, reading the
 * player's numbers from `global` and the rest from the fight.
 */
#include "battle/StatusBar.h"

#include <algorithm>

#include "battle/Fight.h"
#include "runtime/Numbers.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

enum Label { hpLabel, krLabel, poisonMark };
constexpr Colour magenta{255, 0, 255};

void drawPlainBar(Painter& painter, const objFight& fight) {
    const auto letters = static_cast<double>(global.name.size());
    painter.setFont("fntMarsBig");
    painter.text({20, 397}, global.name);
    // Makes room for the name at 12 px a letter: with three letters the label stands at 86 and the
    // level at 126.
    painter.text({50 + 12 * letters, 397}, "lv");
    painter.text({90 + 12 * letters, 397}, std::to_string(global.lv));
    painter.sprite("sprInd", hpLabel, {280, 402});

    const double left = 290 + letters;
    const double right = left + global.hpMax;
    const bool karma = fight.row().karma;
    // The layers overlap in this order, at 1 px per HP. With 20 at most, karma at 16 and HP at 12,
    // yellow covers the first 12, magenta shows for 4 and red for the last 4.
    painter.rectangle({left, 400, right, 422}, colours::red);
    if (karma) painter.rectangle({left, 400, left + fight.kr, 422}, magenta);
    painter.rectangle({left, 400, left + std::max(global.hp, 0), 422},
                      fight.poisoned() ? colours::green : colours::yellow);
    if (fight.poisoned()) painter.sprite("sprInd", poisonMark, {right + (karma ? 145 : 115), 402});

    const Colour colour = karma && fight.kr > global.hp ? magenta : colours::white;
    if (karma) painter.sprite("sprInd", krLabel, {right + 30, 402}, {.colour = colour});
    // Karma moves the numbers 30 px right to clear its label, and the figure shown is then `kr`
    // instead of HP.
    const double numbers = right + (karma ? 34 : 4);
    painter.text({numbers, 397}, twoDigits(karma ? fight.kr : global.hp), {.colour = colour});
    painter.text({numbers + 36, 397}, "/", {.colour = colour});
    painter.text({numbers + 61, 397}, std::to_string(global.hpMax), {.colour = colour});
}

void drawTp(Painter& painter, int tp) {
    const bool full = tp == Magic::maximumTp;
    painter.rectangle({20, 415, 220, 427}, colours::red);
    // Two pixels per TP, so maximumTp fills the 200 px exactly; 35 TP reach x = 90.
    painter.rectangle({20, 415, 20.0 + 2 * tp, 427}, full ? colours::yellow : colours::orange);
    const TextLook look{.colour = full ? colours::yellow : colours::white};
    painter.setFont("fntMars");
    painter.text({175, 395}, "t", look);
    painter.text({182, 400}, "p", look);
    painter.text({195, 397}, full ? "max" : std::to_string(tp), look);
    painter.text({full ? 230.0 : 225.0, 397}, "%", look);
}

void drawMagicBar(Painter& painter, const objFight& fight) {
    drawTp(painter, fight.magic.tp());
    painter.setFont("fntMarsBig");
    painter.text({20, 395}, global.name);
    painter.text({250, 402}, "lv");
    painter.text({280, 402}, std::to_string(global.lv));
    painter.sprite("sprInd", hpLabel, {342, 404});

    const double right = 350 + 2 * global.hpMax;
    painter.rectangle({350, 402, right, 420}, colours::red);
    painter.rectangle({350, 402, 350.0 + 2 * std::max(global.hp, 0), 420}, colours::yellow);
    // Turns yellow at a quarter of the maximum or less: 5 of 20 does, 6 does not. Multiplying
    // avoids the rounding of an integer division.
    const TextLook look{.colour = 4 * global.hp <= global.hpMax ? colours::yellow : colours::white};
    painter.text({right + 4, 402}, std::to_string(global.hp), look);
    painter.text({right + 30, 402}, "/", look);
    painter.text({right + 45, 402}, std::to_string(global.hpMax), look);
}

} // namespace

void drawStatusBar(Painter& painter, const objFight& fight) {
    if (global.MAGIC) return drawMagicBar(painter, fight);
    drawPlainBar(painter, fight);
}

} // namespace corvie
