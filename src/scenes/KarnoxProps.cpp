// The people of Karnox Town, their doors, and the diner's baker and guests.

#include "dialogue/Vocabulary.h"
#include "scenes/Sale.h"
#include "scenes/Scenes.h"
#include "world/karnox/Diner.h"

namespace corvie::scenes {
namespace {

// Gives the townspeople, doors and signs of Karnox their lines, and runs the bakery counter. Most
// blocks are keyed on nearness alone and change nothing, so they say the same on each visit.
// Spindra has two blocks: a welcome given once, then an order that can be placed again and again.
// Her order is held in the Director while three pages of the sale each look up the ware that was
// chosen.
constexpr double earshot = 60;

// Shared by the two doors she can knock on. A knock that comes while the sound is still running
// adds no second one on top.
void knock(Director& d) {
    d.audio().playUnlessPlaying("sndKnocking");
}

// Read from 120 away, twice the earshot used for people and doors.
Block welcomeSign() {
    return {
        .key = playerNear("objWelcomeSign", 120),
        .pages = {
            say("* 'WELCOME TO THE DESERT' is\n  crossed out. Under it: 'GET OUT\n  OF KARNOX. USE THE NORTH ROAD.'")
                .onGenocide("* They are not glad to see you.\n* The way out is north."),
            close(3),
        }};
}

// The second page draws on six answers. The fifth is made of two adjacent literals, which the
// language joins into one string; the brackets show that no comma is missing between them. A comma
// there would make seven answers, two of them halves. On a genocide run a single line stands in
// for the whole choice.
Block knockableDoor() {
    return {.key = playerNear("objKnockableDoor", earshot),
            .pages = {
                say("* You knock.").then(knock),
                say(oneOf({
                        "* 'Who's there?'{15}\n* '...{15}That's it? Just a knock?'\n* 'I got up for this.'",
                        "* 'This house is empty.{15} Please\n  knock again when we're in.'",
                        "* 'I'm not opening it. The last\n  time I did, I had a husband.'",
                        "* Nothing. Somebody is being\n  very good at it.",
                        ("* 'Mama! There's dinner outside!'{15}\n* 'We don't know where it's been.'{15}\n"
                         "* 'But Mama...'{15} 'Leave it SHUT.'"),
                        "* A whisper at the keyhole:\n* 'Please go. You smell so good.'",
                    }))
                    .onGenocide("* Obviously,{15} nobody is home."),
                close(3),
            }};
}

// Lines are broken by hand, and a continued line starts with two spaces so that it sits under the
// text after the star. Keep both when changing words. This talk and the next three have no
// effects, so they start from their first page each time.
Block bear() {
    return {.key = playerNear("objBearNPC", earshot),
            .pages = {
                say("* See that green? It turned up\n  after the incident, and it never\n  went home."),
                say("* Runs out of the BRAIN,{15} which\n  used to give us bread and\n  lamplight. Same pipes."),
                say("* The bank's slippery,{15} so we've\n  lost forty-odd. We get the\n  hats back."),
                say("* I wrote to the palace about a\n  railing. They thanked me for\n  the paper. It was delicious."),
                say("* Still,{15} I'll vote for them. The\n  other lot have been eaten."),
                close(3),
            }};
}

Block widower() {
    return {.key = playerNear("objRestNPC1", earshot),
            .pages = {
                say("* Love's a strange thing,{15} kid.\n  It comes down out of nowhere,\n  and it glitters."),
                say("* I loved a fish once. She had\n  eyes on both sides, and both\n  of them were for me."),
                say("* Then one day she met a worm on\n  a string, and went up in\n  the world."),
                say("* A terrible way to go.\n* I'm told there was lemon."),
                close(3),
            }};
}

Block drunkBird() {
    return {.key = playerNear("objRestNPC2", earshot),
            .pages = {
                say("* I can't get off the ground\n  without a Spider Cider."),
                say("* With six, I can't get off\n  the floor. It's a narrow window."),
                say("* Yes, I know that it's made of\n  spiders,{15} but have you seen what\n  the water's made of?"),
                say("* Ugh. This one's still\n  swimming."),
                close(3),
            }};
}

Block grumbler() {
    return {.key = playerNear("objRestNPC3", earshot),
            .pages = {
                say("* Grmbl. Mrf. Grmblgrmbl."),
                say("* Everybody tellsh me I ought\n  to shee a dentisht."),
                say("* What do I care? I shaw one.\n  Thatsh how I broke the toofh."),
                say("* Grmbl."),
                close(3),
            }};
}

// The name is taken as a std::string and copied into the effect, which therefore owns it for as
// long as the script lives. The inner lambda can borrow by reference, as it is used only during
// the call.
Effect spindraShows(std::string sprite) {
    return [=](Director& d) { d.each<objSpindraOW>([&](auto& baker) { baker.setSprite(sprite); }); };
}

// The chain page sets spindraState, which turns this key false and that of spindrasOrder() true at
// the same distance of 90. So the first visit runs straight on into the order, and later visits
// begin there.
Block spindrasWelcome() {
    return {.key = [](Director& d) { return !global.spindraState && d.playerNear<objSpindraOW>(90); },
            .pages = {
                say("* Haaah...{10}\n* A lifetime in pastry, and I have\n  to say this to a filling..."),
                say("* Good evening, dear.{15}\n* Welcome to Spindra's.").then(spindraShows("sprSpindraDown")),
                say("* So you've made friends with\n  Gorlath.{15} Clever little bun."),
                say("* If not for him,{15} you would be\n  under a lattice crust by now."),
                say("* Tsk-tsk-tsk-hee!{15}\n* Only my little joke.{15}\n* ...Would you fit the big tin?"),
                chain().then([] { global.spindraState = true; }),
            }};
}

/// That page of the sale, for whichever ware she has ordered. Both are variants, since those of a page that stood in
/// the skip's place would be tried first.
Page forHerOrder(const std::function<Page(const Ware&)>& page) {
    // The given function is called twice, once per ware, while the script is being built; which
    // result is used is settled later, when the conditions read d.order. If she chose Cider, the
    // order is right, the first test fails and the cider page is shown. For any value other than
    // left or right the bare skip stands.
    return skipPage()
        .when([](Director& d) { return d.order == Answer::left; }, page(spiderDonut()))
        .when([](Director& d) { return d.order == Answer::right; }, page(spiderCider()));
}

// While the question is up, everyFrame() copies the cursor's answer from d.apos into d.order. The
// sale pages then go by d.order, so her choice of ware does not hang on what d.apos holds later.
// Choosing Cider, for instance, leaves right in d.order, and all three sale pages pick the cider.
// Spindra changes to her writing pose on the first page.
Block spindrasOrder() {
    // Adds the return to her normal sprite to the sale's outcome page, ending the writing pose set
    // when the order began. Being a function of the ware, it fits forHerOrder() just as askPrice
    // and settleUp do.
    const auto outcome = [](const Ware& ware) { return tellOutcome(ware).then(spindraShows("sprSpindraDown")); };
    return {
        .key = [](Director& d) { return global.spindraState && d.playerNear<objSpindraOW>(90); },
        .pages = {
            say("* Would you care to order?").then(spindraShows("sprSpindraWritesDown")),
            ask("* Anything you like, of the two.", "Donut", "Cider").everyFrame([](Director& d) { d.order = d.apos; }),
            forHerOrder(askPrice),
            forHerOrder(outcome),
            forHerOrder(settleUp),
        }};
}

Block slimeFather() {
    return {.key = playerNear("objSlimeDadNPC", earshot),
            .pages = {
                say("* Pardon,{15} have you seen my boy?\n  So high, green, runny?"),
                say("* He was just over there, by the\n  toxic lake. I only blinked.\n* ...Has the lake got bigger?"),
                close(3),
            }};
}

// Uses the same knock as the other doors, but has one fixed reply in place of the choice of six.
Block zoltsDoor() {
    return {.key = playerNear("objZoltHouseKnock", earshot),
            .pages = {
                say("* You knock. The knocker is a bust\n  of Zolt. It is very satisfying.")
                    .onGenocide("* You knock.")
                    .then(knock),
                say("* Nobody seems to be home."),
                close(4),
            }};
}

Block closedDiner() {
    return {.key = playerNear("objSpindraDoor", earshot), .pages = {say("* Closed."), close(4)}};
}

Block uselessSecret() {
    return {.key = playerNear("objUselessSecret", earshot),
            .pages = {
                say("* You search behind the outhouse.\n* There is no secret here."),
                say("* Next time, try somewhere that\n  a person might want to be."),
                close(4),
            }};
}

} // namespace

// Spindra's two blocks watch the same baker and are told apart by spindraState. The remaining
// blocks each watch a different object.
Script karnoxProps() {
    return {welcomeSign(),     knockableDoor(), bear(),        widower(),   drunkBird(),   grumbler(),
            spindrasWelcome(), spindrasOrder(), slimeFather(), zoltsDoor(), closedDiner(), uselessSecret()};
}

} // namespace corvie::scenes
