/*
 * Turns a number and a few pages into a save point, and adds one block for genocide runs and one
 * for the storage box. The pages of each candle pass through byCandlelight, which adds the healing
 * and the save box, so the list at the end holds little but words. At a candle the genocide flag
 * decides first: savePoint needs it unset and its own number in global.savepoint, while
 * savePointOnGenocide needs it set and takes any number.
 */
#include "dialogue/Vocabulary.h"
#include "scenes/Scenes.h"
#include "state/SavePoint.h"

namespace corvie::scenes {
namespace {

void heal(Director& d) {
    d.audio().play("sndHeal");
    global.hp = global.hpMax;
}

/// Every candle heals with its first letter, and opens the save box after its last.
std::vector<Page> byCandlelight(std::vector<Page> pages) {
    // Needs at least one page, as front() on an empty vector is undefined. The healing hangs on
    // the first letter whatever version of the page is shown, so the variants of the genocide
    // tally heal as well. With a single page, that page heals and the save box follows directly.
    pages.front() = pages.front().alwaysAtLetter(1, heal);
    pages.push_back(handOver().then(create("objSaveMessage")));
    return pages;
}

Block savePoint(int number, std::vector<Page> pages) {
    return {.key =
                [number](Director& d) {
                    return !global.genocide() && global.savepoint == number &&
                           d.playerNear("objSavePoint", objSavePoint::reach);
                },
            .pages = byCandlelight(std::move(pages))};
}

Block savePointOnGenocide() {
    // In area 2 with 3 monsters left it reads "3 left..."; with none left but houndelAlive set,
    // "Only dog left"; in any other area, just "Determination". The count is put together in a
    // lambda, so it is read when the page needs it and not when the script is built.
    const Page tally =
        say("* {yellow}Determination{/}.")
            .shaking()
            .when([] { return global.area == 2 && global.area2monsters != 0; },
                  say([] { return "* {red}" + std::to_string(global.area2monsters) + "{/} left..."; }))
            .when([] { return global.area == 2 && global.houndelAlive; }, say("* Only {red}dog{/} left."));
    return {.key = [](Director& d) { return global.genocide() && d.playerNear("objSavePoint", objSavePoint::reach); },
            .pages = byCandlelight({tally})};
}

Block storageBox() {
    // "No" closes the block here, so the menu is created only after "Yes".
    return {.key = probeNear("objBox", 70),
            .pages = {
                ask("* Use the box?", "Yes", "No").closeOnRight(2),
                handOver().then(create("objBoxMenu")),
            }};
}

} // namespace

// The first argument is matched against global.savepoint. A new candle needs a number of its own,
// or two blocks would fit at the same place.
Script saveAndStorage() {
    return {
        savePoint(0,
                  {
                      say("* A dead tree, a caged candle,\n  and one way to go. Adventures\n  have started on less."),
                      say("* Whatever else you drop,{15}\n  hold on to your determination."),
                  }),
        savePoint(1,
                  {
                      say("* No one is walking ahead of you\n  any more. The dark has noticed."),
                      say("* You are so afraid that it comes\n  out the other side as\n  determination."),
                  }),
        savePoint(2,
                  {
                      say("* A town lies ahead. Not one\n  chimney is smoking."),
                      say("* Nobody knows what waits there.\n  Nobody is in, to ask."),
                      say("* Keep to the middle of the\n  street, and keep your\n  determination."),
                  }),
        savePoint(
            3,
            {
                say("* A house, with a light on."),
                say("* It is the king's own home,{15}\n  yet the hair on your neck\n  would rather wait outside."),
                say("* Wipe your feet. Watch the doors.\n  Stay determined."),
            }),
        savePoint(4,
                  {
                      say("* The flame leans away from the\n  last door. It ends in there,\n  one way or the other."),
                      say("* Both hands on your\n  determination, now."),
                  }),
        savePoint(5,
                  {
                      say("* Knowing that somewhere in all\n  this sand there stands a cactus"),
                      say("* of such an awkward,\n  such a deeply unhelpful shape,").wavy(),
                      say("* and that it gets up every\n  morning regardless, and goes on"),
                      say("* being that shape,\n  in front of everyone,").wavy(),
                      say("* leaves you prickling\n  with determination."),
                  }),
        savePoint(6,
                  {
                      say("* The way on leads down. You had\n  thought this was the bottom."),
                      say("* Mind your step, breathe\n  sparingly, and stay determined."),
                  }),
        savePoint(
            7,
            {
                say("* Lanterns ahead. A town where\n  everyone is hungry, and you are\n  the only thing that is new."),
                say("* The air is thick with fear.\n  You breathe it in, and breathe\n  out determination."),
            }),
        savePointOnGenocide(),
        storageBox(),
    };
}

} // namespace corvie::scenes
