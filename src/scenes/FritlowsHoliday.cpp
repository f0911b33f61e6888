// The burger clerk by the toxic lake. Her first talk with him runs through all three blocks.

#include "dialogue/Vocabulary.h"
#include "scenes/Sale.h"
#include "scenes/Scenes.h"
#include "world/karnox/Fritlow.h"

namespace corvie::scenes {
namespace {

// Plays Fritlow's talk as three blocks, each keyed on one value of global.fritState and on her
// being within 90 of him. The first hands over to him, the second writes the next state itself and
// chains on, and the third runs the sale. The condition copies the wanted state, since it is
// tested after this function has returned.
Condition fritlowIs(objFritlowOW::State state) {
    return [=](Director& d) { return global.fritState == state && d.playerNear<objFritlowOW>(90); };
}

Block peace() {
    return {.key = fritlowIs(objFritlowOW::unmet),
            .pages = {
                say("* Ahhh.{15} Twelve years at that grill,\n  and at last, a day off."),
                say("* No customers,{10} no bell, nobody\n  asking what the meat used to be."),
                say("* Just me,{10} the underside of the\n  desert,{10} and..."),
                handOver().then(tell(&objFritlowOW::noticeHer)),
            }};
}

// Setting selling on the chain page is what makes the key of donuts() true while she is still
// beside him. Without it this block's own key would go on holding and the sale would not be
// reached.
Block outrage() {
    return {.key = fritlowIs(objFritlowOW::outraged),
            .pages = {
                say("* OH, COME ON! I WENT DOWN A\n  WATERFALL TO GET HERE!"),
                say("* AND IT'S NOT EVEN A CUSTOMER!"),
                say("* IT'S A HUMAN! IT'S AN INGREDIENT!\n  THE STOCK HAS FOLLOWED ME!"),
                say("* Fine.{10} I give up. I never even\n  got the hat off.").then(tell(&objFritlowOW::giveUp)),
                say("* Other people get holidays.\n  I get a change of counter."),
                chain().then([] { global.fritState = objFritlowOW::selling; }),
            }};
}

// The three sale pages must name the same ware, or the price asked and the goods settled for would
// differ. Nothing here writes fritState, so selling stays in force and later talks come back to
// this block.
Block donuts() {
    return {.key = fritlowIs(objFritlowOW::selling),
            .pages = {
                say("* So,{10} er,{10} valued ingredient..."),
                say("* Want a Spider Donut? It was my\n  lunch. Most of it has stopped\n  moving."),
                askPrice(spiderDonut()),
                tellOutcome(spiderDonut()),
                settleUp(spiderDonut()),
            }};
}

} // namespace

Script fritlowsHoliday() {
    return {peace(), outrage(), donuts()};
}

} // namespace corvie::scenes
