// The ghost in the wash-house, before its battle and after.

#include "dialogue/Vocabulary.h"
#include "scenes/Scenes.h"
#include "state/DangerLook.h"
#include "world/common/Spikes.h"
#include "world/ruins/LankrigOW.h"

namespace corvie::scenes {
namespace {

using Ghost = objLankrigOW;

// Makes an effect to hang on a page. The frame is copied into both closures, so it outlives this
// call and is still right when the page is reached.
Effect pose(Ghost::Frame frame) {
    return [=](Director& d) { d.each<Ghost>([=](Ghost& ghost) { ghost.holdFrame(frame); }); };
}

// Runs from the first page of greeting. The walls are lowered again in leaveForGood, and none of
// the talk in between touches them.
void shutHerIn(Director& d) {
    setSpikeWalls(d.world(), true);
}

// The last thing deciding does, once the box has been handed over. The danger sign is made where
// she stands at that moment, not at a fixed spot.
void threaten(Director& d) {
    d.world().make<objDangerIn>(d.player().position());
    // mem_fn turns the member function into something that can be called with a ghost, which is
    // the form each passes.
    d.each<Ghost>(std::mem_fn(&Ghost::windUp));
}

// Both endings go through here, with 1 from spared and 2 from beaten, so the number is the record
// of how the battle went. Keep the two apart if another ending is added.
Effect leaveForGood(int lankrigState) {
    return [=](Director& d) {
        global.lankrigState = lankrigState;
        d.each<Ghost>(std::mem_fn(&Ghost::fadeAway));
        // Undoes shutHerIn. An ending that skipped this would leave the spike walls set.
        setSpikeWalls(d.world(), false);
    };
}

// The key follows the ghost's own stage, not the story event. No page here moves that stage on to
// musing, so closing the box does not by itself start the next block.
Block greeting() {
    return {.key = talking<Ghost>(Ghost::greeting),
            .pages = {
                lankrig("* A draught.{15}\n* Has somebody come into my room\n  again?").then(shutHerIn),
                lankrig("* Good evening,{15} foolish child."),
                lankrig("* Do come closer..{15}. Three eyes,\n  and I cannot make you out with\n  any of them."),
                close(0),
            }};
}

// Talk and nothing more: no pose, no walls, no state. The same holds for wondering.
Block musing() {
    return {.key = talking<Ghost>(Ghost::musing),
            .pages = {
                lankrig("* Tell me, as you walk.\n* Do you ever think about death?"),
                lankrig("* I do.{15} One hangs here among the\n  sheets, and the mind drifts."),
                lankrig("* Such a mysterious thing,{15} is it\n  not? Everyone goes, and nobody\n  writes."),
                close(0),
            }};
}

Block wondering() {
    return {
        .key = talking<Ghost>(Ghost::wondering),
        .pages = {
            lankrig("* The breath stops.{15}\n* The dust settles.{15}\n* And then?"),
            lankrig(
                "* A heaven, perhaps, with lunch.{15}\n* Or a hell, though one would need\n  to be told the difference."),
            lankrig("* Or nothing whatever.{15}\n* Adrift between the stars, for\n  always, with no one to tell."),
            lankrig("* So long as one is \"alive\",{15} there\n  is simply no finding out."),
            close(0),
        }};
}

// The poses go from thinking to grinning to billowing as the idea takes hold, and from the word
// murder onward every page of speech shakes. It must end in handOver with threaten, not in
// close(0) like the talks before it, because the battle's opening hangs on that step.
Block deciding() {
    return {.key = talking<Ghost>(Ghost::deciding),
            .pages = {
                lankrig("* And still I itch to know.{15}\n* If only there were somebody who\n  could go and look."),
                lankrig("* . . . . .").slow(5),
                lankrig("* Do you know, I think...").then(pose(Ghost::thinking)),
                lankrig("* I think I have it."),
                lankrig("* Should I meet a likely person,\n  young, with good legs for the\n  journey..."),
                lankrig("* I need only..."),
                lankrig("* murder them.").shaking().slow(2).then(pose(Ghost::grinning)),
                lankrig("* Oh yes,{15} that is good. That is so\n  very tidy.").shaking(),
                lankrig("* And here YOU{15} are, volunteering.").shaking(),
                lankrig("* When you stand before God,{15}\n  child, and have wiped your feet...").shaking(),
                lankrig("* say hello from me.").shaking().slow(2).then(pose(Ghost::billowing)),
                handOver().then(threaten),
            }};
}

// The poses go brooding, thinking and back to brooding, each set on the page where the mood turns.
// State 1 is written on the closing page, after the last words.
Block spared() {
    return {
        .key = talking<Ghost>(Ghost::spared),
        .pages = {
            lankrig("* Very well. I shall stop.{15}\n* For the present."),
            lankrig("* You are better company than the\n  walking dead of this town. They\n  only ever discuss soup."),
            lankrig("* I believe I shall go out.{15}\n* If you would know how they all\n  came to this..."),
            lankrig("* ...put it to the\n  {yellow}skeleton brothers{/}."),
            lankrig("* They know more than any monster\n  down here. It has not made them\n  happy."),
            lankrig("* . . .").then(pose(Ghost::brooding)),
            lankrig("* Oh, by the way.").then(pose(Ghost::thinking)),
            lankrig("* My name is Lankrig.{15}\n* Those who survive me may say\n  Lank."),
            lankrig("* Goodbye. When you do find out,\n  write.").then(pose(Ghost::brooding)),
            close(0).then(leaveForGood(1)),
        }};
}

// On the genocide route the first and third pages swap their words, while the second and fourth
// are shared. The ending is shared too, so state 2 is written on either route.
Block beaten() {
    return {
        .key = talking<Ghost>(Ghost::beaten),
        .pages = {
            lankrig("* Well?{15} Were you expecting me\n  to die?")
                .onGenocide("* Well?{15} Were you expecting dust,\n  as with all the others?"),
            lankrig("* So sorry, friend. Nobody could be\n  more disappointed than I."),
            lankrig("* I am an amalgamation. There are\n  too many of me to die; we can\n  never agree on a day.")
                .onGenocide("* I have waited an age for my end.\n* I will not have it from some\n  little murderer."),
            lankrig("* Good riddance.").then(pose(Ghost::brooding)),
            close(0).then(leaveForGood(2)),
        }};
}

} // namespace

// The six keys name six different stages, so one ghost matches no more than one of them. The order
// here is the order of the story.
Script lankrigsAlley() {
    return {greeting(), musing(), wondering(), deciding(), spared(), beaten()};
}

} // namespace corvie::scenes
