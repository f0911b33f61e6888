// What there is to look at between the flower bed and the town.

#include "dialogue/Vocabulary.h"
#include "menus/Inventory.h"
#include "scenes/Scenes.h"
#include "world/ruins/SkidAndPump.h"

namespace corvie::scenes {
namespace {

// The page in pillarWithPurse spells out "15G" by hand, so a new amount has to be changed there
// too.
constexpr int purseGold = 15;

// True while the purse is still there and she is close to it. It is her whole shape that counts,
// not its centre: level with the point (1160, 160), a shape whose nearest edge is at x = 1250 is
// 90 away and overlaps the circle of 100, while one that begins at 1270 does not.
bool atThePurse(Director& d) {
    return d.world().inRoom("rmRRHRandomRoom1") && global.secretPillar &&
           d.player().shape().overlaps(Circle{{1160, 160}, 100});
}

// Clearing secretPillar is what makes the purse a single find. atThePurse then fails, and the same
// spot answers with the plain pillar text again.
void takePurse() {
    global.g += purseGold;
    global.secretPillar = false;
}

// The page before it only words the result, so the pockets are tested again here. With full
// pockets nothing is made, in keeping with "Your inventory is full."
void takeCandy(Director& d) {
    if (!pocketsFull()) d.world().make("objGotCandy", d.position());
}

// Excludes the purse spot, since a pillar within 90 could otherwise match together with
// pillarWithPurse.
Block pillar() {
    return {
        .key = [](Director& d) { return d.playerNear("objPillar", 90) && !atThePurse(d); },
        .pages = {say("* A ruined pillar. It has nothing\n  left to hold up, and stands\n  there anyway."), close(3)}};
}

Block pillarWithPurse() {
    return {.key = atThePurse,
            .pages = {
                say("* Yet another ruined pil-"),
                say("* Hold on.{10} There is a damp little\n  purse stuffed in behind it."),
                say("* (You got 15G!)"),
                close(3).then(takePurse),
            }};
}

Block deadFlowers() {
    return {.key = probeNear("objFlowerMask", 95),
            .pages = {
                say("* These flowers died long before\n  you landed on them."),
                say("* You wonder how it would have gone\n  on the flagstones."),
                say("* . . . . . .").slow(3).shaking(),
                say("* You stop wondering."),
                close(3),
            }};
}

Block deadTree() {
    return {.key = probeNear("objDeadTree", 90),
            .pages = {
                say("* It's a tree."),
                say("* . . .").slow(4),
                say("* On a closer look, no.{15}\n* It has not been a tree for\n  a good many years."),
                say("* And yet...{15} the red paint round its\n  roots is new.{15}\n* Still warm, even."),
                close(3),
            }};
}

Block dustAndBlood() {
    return {.key = playerNear("objDustAndBlood", 40),
            .pages = {say("* A smear of blood,{12} and... dust?\n* Somebody has licked the edges."), close(3)}};
}

Block bench() {
    return {
        .key = playerNear("objBench", 90),
        .pages = {say("* Someone has scratched a mark on\n  this bench. All other benches are\n  measured against it."),
                  close(3)}};
}

Block octoberSign() {
    return {.key = playerNear("objSign1", 100),
            .pages = {
                say("* \"COME ONE,{12} COME BOTH!\n  Grand Frightful Revel, behind the\n  door on your right.\""),
                say("* \"Open:{12} the 1st to the 31st\n  of October.\""),
                say("* \"If it is October, the door will\n  open. If not, do stop knocking.\""),
                close(3),
            }};
}

Block octoberDoor() {
    return {.key = playerNear("objOctoberDoor", 100), .pages = {say("* It's locked."), close(3)}};
}

/// The turnip lantern is Neep, the paper-bag moth Flit.
Block octoberKids() {
    // On genocide the last three spoken lines before the count are replaced: Neep's "No? Not even
    // the first bit?" makes them droop, Flit says "Okay, then.", and the third becomes close(4).
    // That ends the talk, so the count and the dance on the last page come only in the other run.
    return {.key = playerNear("objSkidAndPump", 120),
            .pages = {
                say("* (N) Halt! Tremble! I am Neep,\n  the Dread Turnip!"),
                say("* (F) I'm Flit. I'm a moth."),
                say("* (N) A DREAD moth."),
                say("* (F) It's a bag, really."),
                say("* (N) Eleven months we've sat\n  behind that door, rehearsing."),
                say("* (F) There's a dance. Do you want\n  to learn it?"),
                say("* (N) Of course she does!\n* It's kick, squat, kick, leap.")
                    .onGenocide(say("* (N) .{15}.. No? Not even the\n  first bit?").then(tell(&objSkidAndPump::droop))),
                say("* (F) Not too much leap. We weigh\n  less than we did last year.").onGenocide("* (F) Okay, then."),
                say("* (N) Nonsense. All the leap\n  you've got!").onGenocide(close(4)),
                say("* (N, F) A-one, a-two, a-BOO!"),
                close(200).then(tell(&objSkidAndPump::dance)),
            }};
}

// A genocide run says "Candy." and jumps straight to "offer", past the line about the last piece.
// "No" closes the block at the question, so the result and takeCandy are reached only after "Yes".
Block candyBowl() {
    return {
        .key = [](Director& d) { return d.playerNear("objCandies", 90) && global.candy; },
        .pages = {
            say("* A whole bowl of candies!").onGenocide("* Candy."),
            say("* {slow 10}...{slow 1}Well, it was, once.").onGenocide(jumpTo("offer")),
            say("* One is left. Everybody was too\n  polite to take the last."),
            ask("* Take a piece of candy?", "Yes", "No").closeOnRight(3).label("offer"),
            say("* (You got a piece of candy.)").when(pocketsFull, "* Your inventory is full.").onGenocide("* Good."),
            close(3).then(takeCandy),
        }};
}

// The exact opposite of candyBowl: same object, same distance, reversed flag. Near the bowl one of
// the two fits, never both.
Block emptyBowl() {
    return {.key = [](Director& d) { return d.playerNear("objCandies", 90) && !global.candy; },
            .pages = {say("* No candies left.\n* You know who to blame."), close(3)}};
}

} // namespace

// Pillar and bowl have two blocks each, and their keys rule each other out, so the order of this
// list does not have to decide between them.
Script ruinsProps() {
    return {pillar(),      pillarWithPurse(), deadFlowers(), deadTree(),  dustAndBlood(), bench(),
            octoberSign(), octoberDoor(),     octoberKids(), candyBowl(), emptyBowl()};
}

} // namespace corvie::scenes
