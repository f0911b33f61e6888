// The muskrat at the waterfall. He has a wink that he cannot help, and it is the last of him to go.

#include "dialogue/Vocabulary.h"
#include "scenes/Scenes.h"
#include "world/ruins/Musklin.h"

namespace corvie::scenes {
namespace {

using Musklin = objMusklinBugged;

// Turning her is done once, through the global facing, while fall is called on each Musklin in the
// room.
void lookUpAsHeFalls(Director& d) {
    global.dir = Facing::up;
    d.each<Musklin>(std::mem_fn(&Musklin::fall));
}

/// He twists the other way with every page.
void writhe(Director& d) {
    d.each<Musklin>([&](Musklin& musklin) { musklin.xscale = d.num() % 2 == 1 ? -2 : 2; });
}

// This is the one stage that ends in a plain close. The other three end in handOver, and each of
// those carries a call to Musklin himself: fall, seeTheSwarm and then die.
Block farOff() {
    return {.key = talking<Musklin>(Musklin::farOff),
            .pages = {
                say("* ...What is that noise?"),
                say("* (Far overhead:)\n* no no no not the nest, I only\n  wanted a LICK of it ;)"),
                close(3),
            }};
}

Block falling() {
    return {.key = talking<Musklin>(Musklin::falling),
            .pages = {say("* aaaaaaaaaaaaAAAAAAAAAAAAAAAA"), handOver().then(lookUpAsHeFalls)}};
}

Block landed() {
    return {
        .key = talking<Musklin>(Musklin::landed),
        .pages = {
            say("* Oh no.{10} Don't mind the wink, miss,\n  it's nerves. They're coming.\n  They're right behind me ;)"),
            handOver().then(tell(&Musklin::seeTheSwarm)),
        }};
}

Block swarmed() {
    // The array goes when the function returns, but it holds pointers to string literals, which
    // last as long as the program, so the pointers given to say stay valid.
    constexpr const char* cries[] = {
        "* GET THEM OFF ;)",
        "* OW OW OW OW ;)",
        "* NOT THE EARS ;)",
        "* MISS, PLEASE ;)",
        "* I'M NOT JOKING ;)",
        "* IT'S JUST MY FACE ;)",
        "* THEY'RE IN MY COAT ;)",
        "* THAT'S NOT MY COAT ;)",
        "* I'LL PUT IT BACK ;)",
        "* I WAS SO HUNGRY ;)",
        "* SO ARE THEY ;)",
        "* IT HURTS ;)",
        "* MOTHER ;)",
        "* OH ;)",
    };
    // The opening page is the only spoken one without writhe. With the fourteen cries and the
    // hand-over the block comes to sixteen pages, and a line added to the array brings its own
    // page and its own twist.
    std::vector<Page> pages{say("* No, no,{10} shoo, there's nothing on\n  me, it's all fur ;)").at(Side::bottom)};
    for (const char* cry : cries) pages.push_back(say(cry).then(writhe));
    // This has to be pushed after the loop, since die belongs to the last page and no cry may
    // follow it.
    pages.push_back(handOver().then(tell(&Musklin::die)));
    return {.key = talking<Musklin>(Musklin::swarmed), .pages = std::move(pages)};
}

} // namespace

// One block for each stage of Musklin. Each key names a different stage, so it is his own state,
// not the order of this list, that carries the scene from the noise overhead to the end.
Script theSwarm() {
    return {farOff(), falling(), landed(), swarmed()};
}

} // namespace corvie::scenes
