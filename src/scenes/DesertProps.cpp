// What stands about in the desert: cacti, bones, the guard in his box, the Grittles and the sand man.

#include "dialogue/Vocabulary.h"
#include "menus/Inventory.h"
#include "scenes/Scenes.h"
#include "state/Encounters.h"
#include "state/MainChar.h"
#include "world/karnox/GuardStand.h"
#include "world/karnox/KarnoxTheme.h"
#include "world/karnox/Sandman.h"

namespace corvie::scenes {
namespace {

// The comparison is strict: at zoltWalkedOff itself the cactus has nothing to say, and only a
// later event opens it. The genocide text is a page of its own, made without wavy().
Block oddCactus() {
    return {
        .key = [](Director& d) { return global.event > StoryEvent::zoltWalkedOff && d.playerNear("objISCactus", 40); },
        .pages = {
            say("* However you stand, it is\n  an inconveniently shaped cactus.").wavy().onGenocide(say("* A cactus.")),
            close(3),
        }};
}

// The two sizes are separate types, looked up by name, so each needs its own test; being within 50
// of either is enough.
Block bigCacti() {
    return {
        .key = [](Director& d) { return d.playerNear("objLargeCactus", 50) || d.playerNear("objLargerCactus", 50); },
        .pages = {
            say("* A big cactus. It has had its\n  hands up for a hundred years,\n  just in case.")
                .onGenocide("* A cactus."),
            close(3),
        }};
}

// Runs with the page that reports the transfer, one page ahead of sendGrittle, so the flag is set
// while the Grittle is still there to take it.
void noteGrittle(Director& d) {
    d.each<objGrittle>([](auto& grittle) { grittle.handedOver() = true; });
}

void sendGrittle(Director& d) {
    d.each<objGrittle>([&](auto& grittle) {
        // Made before the Grittle is deactivated, and at the same spot, so the one takes the
        // other's place.
        d.world().make<objGrittleDisexist>(grittle.position());
        grittle.deactivate();
    });
}

// "No" is the right-hand answer and closes the talk at the question, so neither noteGrittle nor
// sendGrittle is reached. "Yes" goes on through both, in that order.
Block grittle() {
    return {.key = probeNear("objGrittle", 90),
            .pages = {
                say("* A Grittle. It has the look of\n  being a third of somebody."),
                ask("* Transfer it?", "Yes", "No").closeOnRight(4),
                say("* The Grittle is transferred.\n  Somewhere, sand settles on sand.").then(noteGrittle),
                close(4).then(sendGrittle),
            }};
}

// False in a room without a stand, which is tested before its position is read. The limit itself
// does not count: with the stand at x 200, she is past it at 281 but not at 280.
bool pastTheStand(Director& d) {
    const auto* stand = d.world().first<objDogstand>();
    return stand && d.player().x > stand->x + 80;
}

// Two genocide texts live here. "Quiet, at last." sits inside the case for a dead Houndel and
// belongs to that case alone; the outer one, about held breath, does not depend on his death.
Block lookInTheStand() {
    return {.key = probeNear("objDogstand", 70),
            .pages = {
                say("* The guard is lying at the bottom\n  of his box, being a rug.")
                    .when([] { return global.event <= StoryEvent::guardAhead; },
                          "* At the very bottom of the box,\n  a dog is sobbing into his hat.")
                    .when([] { return !global.houndelAlive; },
                          say("* You say sorry to the box.\n  It is too late for it to matter.")
                              .onGenocide("* Quiet, at last."))
                    .onGenocide("* Something in there is holding\n  its breath."),
                close(3),
            }};
}

void startGuardBattle(Director& d) {
    // Set first, because make() runs the create handler of objToFight before it returns, and the
    // opponent is then already known.
    global.enemyIndex = enemy::houndel;
    d.world().make<objToFight>(d.player().position());
}

// The genocide pages carry their own effects, so takeFright and tremble go with those texts and
// not with the ordinary ones. On the last page the event moves to guardFought before the battle is
// started, so this key is already false when objToFight is made.
Block guardsChallenge() {
    return {.key = [](Director& d) { return global.event == StoryEvent::guardChallenges && pastTheStand(d); },
            .pages = {
                say("* AHA!{15} I smelled that! Boots,\n  feathers and a bad conscience!").at(Side::bottom),
                say("* Halt,{15} intruder! And say where,\n  so I can face you!")
                    .onGenocide(say("* ...{15}Or did I? There's only dust.\n  Dust doesn't walk.")
                                    .then(tell(&objDogstand::takeFright))),
                say("* Your defeat is at hand! Nobody\n  gets past Houndel twice!")
                    .onGenocide(say("* ...{15}S-something's there. It's\n  g-got no smell of its own.\n  Hello? HELLO?")
                                    .then(tell(&objDogstand::tremble))),
                handOver().then(setEvent(StoryEvent::guardFought)).then(startGuardBattle),
            }};
}

Block guardGivesUp() {
    return {.key =
                [](Director& d) {
                    // Cannot match together with guardsChallenge(), which needs the event to equal
                    // guardChallenges where this needs it to be later. A Houndel who was killed
                    // does not call after her.
                    return global.event > StoryEvent::guardChallenges && global.houndelAlive && pastTheStand(d);
                },
            .pages = {
                say("* Oi!{15} You can't just stop!\n  Come back here! Heel!").at(Side::bottom),
                say("* ......").slow(3),
                say("* FINE!{15} GO, THEN! THAT'S AN ORDER!").then(tell(&objDogstand::takeFright)),
                say("* I don't care any more.\n  I never even saw you."),
                close(30).then(tell(&objDogstand::duck)),
            }};
}

bool sandmanAt(int level) {
    return global.sandmanLevel == level;
}
// Asked on two pages in a row by sandmansPlace(), so the level and the carrot both have to stay as
// they are until wakeSandman runs on the third.
bool readyForCarrot() {
    return sandmanAt(objSandmanOW::built) && carries("Dirty Carrot");
}

// Waking is the level that shuts sandmansPlace() and opens sandmanSpeaks(), so this one assignment
// passes the scene from the one block to the other.
void wakeSandman(Director& d) {
    global.sandmanLevel = objSandmanOW::waking;
    d.world().make("objRemoveCarrot", d.position());
}

// The carrot question has to stand ahead of the plain line for built, since both conditions hold
// when she carries the carrot. The second page closes the talk unless readyForCarrot holds, so the
// third, which wakes him, is reached only by way of the carrot. At built without one, she reads
// about the nose and the talk closes.
Block sandmansPlace() {
    return {.key =
                [](Director& d) {
                    // Gone is not among the levels left out here, because the ring of pebbles has
                    // a line of its own.
                    const bool awake = sandmanAt(objSandmanOW::waking) || sandmanAt(objSandmanOW::crumbling);
                    return !awake && d.playerNear<objSandmanOW>(50);
                },
            .pages = {
                say("* Level, dry and well lit. The\n  perfect place for a sand man.")
                    .when([] { return sandmanAt(1); }, "* A promising start on a sand man.\n  Three parts to go.")
                    .when([] { return sandmanAt(2); }, "* He has arms now, and uses them\n  to wait. Two parts to go.")
                    .when(readyForCarrot, ask("* Place a carrot?", "Yes", "No").closeOnRight(3))
                    .when([] { return sandmanAt(objSandmanOW::built); },
                          "* He is all there but the nose.\n  It wants a carrot.")
                    .when([] { return sandmanAt(objSandmanOW::gone); },
                          "* A ring of pebbles. The sand\n  inside it is still warm."),
                close(3).when(readyForCarrot, say("* You push the carrot in.\n  Something pulls it the last inch.")
                                                  .then([](Director& d) { pauseKarnoxTheme(d.audio()); })),
                handOver().then(wakeSandman),
            }};
}

// The last page sets crumbling, which makes this key false, so he gives his speech once.
// sandmansPlace() passes over that level too, and neither block opens until it changes again.
Block sandmanSpeaks() {
    return {.key = [](Director& d) { return d.world().inRoom("rmDSandman") && sandmanAt(objSandmanOW::waking); },
            .pages = {
                say("* AHHH.").at(Side::bottom),
                say("* SMALL WARM ONE."),
                say("* YOU BROUGHT MY PIECES."),
                say("* EVEN THE NOSE."),
                say("* THANK YOU."),
                say("* WE WILL MEET AGAIN."),
                say("* WHEN YOU ARE SLEEPY."),
                say("* I WON'T SPARE YOU."),
                say("* BUT THAT IS LATER."),
                say("* GOODBYE FOR NOW."),
                handOver().then([] { global.sandmanLevel = objSandmanOW::crumbling; }),
            }};
}

Block animalSkeleton() {
    return {.key = playerNear("objAnimalSkeleton", 50), .pages = {say("* ...").onGenocide("* Heh."), close(3)}};
}

} // namespace

// The pairs for the guard and for the sand man are kept apart by their keys. A new event or level
// has to be checked against both blocks of its pair.
Script desertProps() {
    return {oddCactus(),    bigCacti(),      grittle(),       lookInTheStand(), guardsChallenge(),
            guardGivesUp(), sandmansPlace(), sandmanSpeaks(), animalSkeleton()};
}

} // namespace corvie::scenes
