// What she may poke into while the king makes tea.

#include <algorithm>

#include "dialogue/Vocabulary.h"
#include "menus/Inventory.h"
#include "scenes/Scenes.h"

namespace corvie::scenes {
namespace {

// Gives the things in the king's house their words, each block keyed on her being within some
// distance of one object. Where something can be taken, a global flag remembers it, and the flag
// either bars the block or cuts the talk short on later visits. The taking itself hangs on the
// closing page, behind a question she can refuse. Many pages carry a second wording for a genocide
// run.
Block kingAtTheStove() {
    return {.key = playerNear("objBorvalInteract", 80),
            .pages = {
                say("* He is making tea. He has put on\n  a very large pot for it.")
                    .onGenocide("* His back is turned.\n* But the kettle is loud, and so\n  would he be."),
                say("* Best not to interrupt.\n* He is at the carrots.").onGenocide("* Later."),
                close(3),
            }};
}

// Answering No closes the talk at the question, so the last page, and with it take, is not
// reached.
Block fridgeWithChocolate() {
    const auto take = [](Director& d) {
        // This must come before the two lines below. With full pockets nothing is handed over and
        // gotChocolate stays false, so the chocolate is still in the fridge when she returns with
        // room. The page before uses the same test to say that the inventory is full, which keeps
        // words and outcome in step.
        if (pocketsFull()) return;
        d.world().make("objGotChocolate", d.position());
        global.gotChocolate = true;
    };
    // Written out as a lambda because it joins nearness to a flag; playerNear() alone covers
    // nearness only. The flag is read when the key is tested, not when the block is built.
    return {.key = [](Director& d) { return d.playerNear("objFridgeInteract", 80) && !global.gotChocolate; },
            .pages = {
                say("* Five scrubbed shelves, and\n  one bar of chocolate.").onGenocide("* Chocolate."),
                ask("* Take it?", "Yes", "No").closeOnRight(3),
                say("* (You got Chocolate).").when(pocketsFull, "* Your inventory is full.").onGenocide("* Good."),
                close(3).then(take),
            }};
}

// The counterpart of fridgeWithChocolate(): same object, same distance, opposite flag. Beside the
// fridge one of the two keys holds and the other fails, so a change of distance belongs in both.
Block emptyFridge() {
    return {.key = [](Director& d) { return d.playerNear("objFridgeInteract", 80) && global.gotChocolate; },
            .pages = {say("* No chocolate left. Just a clear\n  space, about your size."), close(3)}};
}

// On the third page the borvalKey variant puts a closing page in place of the discovery. A second
// visit therefore shows the two pages about the chair and then ends, and the key cannot be found
// twice.
Block chair() {
    const auto take = [] { global.borvalKey = true; };
    return {.key = playerNear("objBorvalChair", 100),
            .pages = {
                say("* A rocking chair, too small\n  for the king."),
                say("* Nobody has sat in it for years.\n* It is dusted every day."),
                say("* Hold on.{12} There is something hard\n  under the cushion.")
                    .when([] { return global.borvalKey; }, close(3)),
                ask("* Check it?", "Yes", "No").closeOnRight(3),
                say("* (You got Borval's Key!)"),
                close(3).then(create("objGotBorvalKey")).then(take),
            }};
}

// The key found under the chair's cushion silences this block: once borvalKey is true, the
// condition fails even right at the door.
Block kingsDoor() {
    return {.key = [](Director& d) { return d.playerNear("objBorvalRoom", 60) && !global.borvalKey; },
            .pages = {
                say("* The sign says \"Borval's Room\".\n* A second name has been\n  planed off."),
                say("* It needs a key."),
                close(3),
            }};
}

Block basementDoor() {
    return {.key = playerNear("objBasementDoor", 100),
            .pages = {say("* It's locked."), say("* There should be a key\n  somewhere."), close(3)}};
}

Block spareRoom() {
    // The name is fetched by a lambda on the third page, so it is read when the page needs it. A
    // string joined here would keep whatever global.name held when the script was built.
    return {.key = playerNear("objYourRoom", 60),
            .pages = {
                say("* \"Closed for renovation.\"\n* It smells of lye and fresh paint."),
                say("* Under six painted-out names,\n  this room was meant..."),
                say([] { return "* ...for you, " + global.name + "."; }).onGenocide("* ...for me."),
                close(3),
            }};
}

// Works as chair() does, with basementKey as the flag: before it is set she is asked and may take
// the key, afterwards the second page closes the talk.
Block bed() {
    const auto take = [] { global.basementKey = true; };
    return {.key = playerNear("objBorvalBed", 50),
            .pages = {
                say("* The king's bed.\n* Only one side is ever slept in."),
                say("* Hold on.{12} Something hard here too.\n* How does he get any rest?")
                    .when([] { return global.basementKey; }, close(3)),
                ask("* Check it?", "Yes", "No").closeOnRight(3),
                say("* (You got Basement Key!)"),
                close(3).then(create("objGotBasementKey")).then(take),
            }};
}

Block diary() {
    // Kept apart because the diary holds these four pages twice, once for yesterday and once for
    // today. The pages are copied, not moved, so the array is still whole for the second round.
    const Page entry[] = {
        say("* \"Dear diary,\""),
        say("* \"Good news.{15} Another human has\n  fallen down to us.\""),
        say("* \"I shall give it a room,{15} food,{15}\n  and all that it could need.\""),
        say("* \"And then it shall go the way\n  of the last one.\""),
    };
    // Built as a named block so that pages can be appended to it. On a genocide run the second
    // page is replaced by a closing one, so none of the entry is read, though all its pages are
    // still in the list.
    Block block{.key = playerNear("objBorvalDiary", 35),
                .pages = {
                    say("* The king's diary, lying open.").onGenocide("* Nothing useful."),
                    say("* The newest writing runs from\n  yesterday into today.").onGenocide(close(3)),
                    say("* Here is yesterday's."),
                }};
    // The count runs 3 opening pages, 4 of the entry, 1 interruption, 4 of the entry again and 1
    // close, 13 in all.
    std::ranges::copy(entry, std::back_inserter(block.pages));
    // The sentence breaks off at "to-", and the repeated entry then follows as today's. The joke
    // depends on this page standing directly between the two copies.
    block.pages.push_back(say("* That is quite enough reading\n  for to-"));
    std::ranges::copy(entry, std::back_inserter(block.pages));
    block.pages.push_back(close(3));
    return block;
}

Block curtains() {
    return {.key = playerNear("objClosedSoul", 70),
            .pages = {say("* The curtains are drawn.\n* There is no window on this wall."), close(3)}};
}

} // namespace

// Only the two fridge blocks watch the same object, and their flag keeps them apart. The others
// each watch an object of their own.
Script houseProps() {
    return {
        kingAtTheStove(), fridgeWithChocolate(), emptyFridge(), chair(), kingsDoor(),
        basementDoor(),   spareRoom(),           bed(),         diary(), curtains(),
    };
}

} // namespace corvie::scenes
