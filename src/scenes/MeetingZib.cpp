// The doll on the dirt heap bites, and the king comes to the rescue.

#include "scenes/King.h"
#include "scenes/Scenes.h"
#include "world/ruins/FirstMeeting.h"

namespace corvie::scenes {
namespace {

using Zib = objZibOWFirstMeet;

// theKing starts and stops this track, closeHerEyes pauses it and openHerEyes resumes it. They act
// on the same track only as long as they share this name.
constexpr const char* kingsTheme = "musAnotherFallen";

// Hung on pages with everyFrame, so she is turned up again in each frame of the page, and a change
// of global.dir in between does not last.
void lookUp() {
    global.dir = Facing::up;
}

// Shows her fallen by a swap: a kneeling figure is made at her position, and the player is hidden
// by alpha rather than removed, so d.player() can still be used by later pages. openHerEyes undoes
// the swap, so a change here needs its counterpart there.
void startBack(Director& d) {
    d.world().make<objCorvieShockedDown>(d.player().position());
    d.player().alpha = 0;
}

// Works on the objBorvalAppearance that zibsLastWords creates, so it has to come after that block.
// Both delays start from this one call: 60 for the dark to lift, 120 for the introduction.
void revealKing(Director& d) {
    d.each<objBorvalAppearance>([](auto& entrance) {
        entrance.liftDarkIn(60);
        entrance.introduceIn(120);
    });
}

// Pauses the theme instead of stopping it, so that openHerEyes can take it up again. The
// bandaging, the healing and the change of armour all fall between the two calls.
void closeHerEyes(Director& d) {
    d.each<objBorvalAppearance>([](auto& entrance) { entrance.lowerDarkIn(1); });
    d.audio().pause(kingsTheme);
}

// Puts the player back in place of the kneeling figure before the dark is told to lift, so that
// the swap stays hidden. The figure is only made transparent, not removed.
void openHerEyes(Director& d) {
    d.player().alpha = 1;
    d.each<objCorvieShockedDown>([](auto& kneeling) { kneeling.alpha = 0; });
    d.each<objBorvalAppearance>([](auto& entrance) { entrance.liftDarkIn(1); });
    d.audio().resume(kingsTheme);
}

// The first four blocks each wait for one state of Zib and end by telling Zib what to do next:
// playingDead is answered with twitch, and itMoved then waits for twitched. They never write the
// state themselves, so the closing tell is what carries the story on.
Block theDoll() {
    return {.key = talking<Zib>(Zib::playingDead),
            .pages = {
                say("* Oh.{10} Someone has left a doll\n  on a heap of dirt.").everyFrame(lookUp),
                say("* It is the only clean thing\n  you have seen down here."),
                say("* It has.{10}.{10}.{10} no face."),
                say("* Still, a doll never hurt anyb").cutOff(),
                handOver().then(tell(&Zib::twitch)),
            }};
}

Block itMoved() {
    return {.key = talking<Zib>(Zib::twitched),
            .pages = {
                say("* . . . ?").slow(5).everyFrame(lookUp),
                handOver().then(tell(&Zib::springUp)),
            }};
}

Block theGreeting() {
    return {.key = talking<Zib>(Zib::awake),
            .pages = {
                zib(ZibFace::delighted, "* GOOD MORNING!!!").shaking().popIn(),
                handOver().then(startBack).then(tell(&Zib::pounce)),
            }};
}

Block afterTheBite() {
    return {
        .key = talking<Zib>(Zib::hasBitten),
        .pages = {
            zib(ZibFace::chirpy, "* Oh, my stars and stitches!{15}\n* It's got JUICE in it!").shaking().popIn(),
            zib(ZibFace::sly,
                "* {slow 4}Wait.{15}{slow 1} You're a human?{15}\n* A live one? And nobody\n  came with you?"),
            zib(ZibFace::chirpy, "* Where are my manners!{10}\n* Hello, hello! I'm Zib!").wavy(),
            zib(ZibFace::delighted, "* And you're a human!{15}\n* A whole one!{15}\n* With all the bits on!"),
            zib(ZibFace::sly, "* I haven't had human since\n  before my stuffing went\n  lumpy."),
            zib(ZibFace::chirpy, "* And you walked right up!\n* That's the good of having\n  no face. Nothing shows."),
            zib(ZibFace::downcast, "* . . .").slow(5),
            zib(ZibFace::mockPity, "* Oh, no. Oh, don't cry.{15}\n* Please don't. For me?"),
            zib(ZibFace::ravenous, "* I don't like my lunch\n  {yellow}SOGGY{/}.")
                .slow(4)
                .shaking()
                .inTone(Tone::second)
                .then(stopMusic("musUrOnlyZib")),
            handOver().then(tell(&Zib::laugh)),
        }};
}

// Creates the king's entrance by its type name. revealKing, the two eye functions and the final
// walkAway all look for that type, so without this page they would have nothing to act on.
Block zibsLastWords() {
    return {.key = talking<Zib>(Zib::hasLaughed),
            .pages = {
                zib(ZibFace::mockPity, "* Now, be honest.{15}\n* Is it that warm all the\n  way through?").popIn(),
                handOver().then(create("objBorvalAppearance")),
            }};
}

Block aVoiceInTheDark() {
    return {.key = talking<Zib>(Zib::struck),
            .pages = {
                borval("* There. It has gone.").slow(6),
                handOver().then(revealKing),
            }};
}

Block theKing() {
    return {
        .key = talking<Zib>(Zib::kingRevealed),
        .pages = {
            king(BorvalFace::dismayed, "* Vile little rag.{15}\n* To fall on a child, and\n  not even say grace.")
                .then(startMusic(kingsTheme)),
            king(BorvalFace::shy, "* G-good day to you.{15}\n* Forgive the axe.{15}\n* My name is {red}Borval{/}."),
            king(BorvalFace::wistful,
                 "* These halls were mine to\n  mind, once.{15} They called me\n  the {blue}Keeper{/}."),
            king(BorvalFace::shy, "* That was long ago.{15}\n* There was more to keep."),
            king(BorvalFace::dismayed, "* But come, tell me how you\n  came to-{15} Child, your arm."),
            king(BorvalFace::alarmed, "* It has opened you.{15}\n* You are bleeding.{15}\n* Such a lot of... blood."),
            king(BorvalFace::kind, "* Ahem.{15} Shut your eyes.{15}\n* I shall see to it."),
            say("* Two long, cold hands close\n  over the wound.").then(closeHerEyes),
            say("* He has a roll of bandage.\n* It smells of the kitchen drawer."),
            say("* Round and round it goes.\n* He ties it off like a roast."),
            say("* . . .").slow(5),
            say("* (You were healed.)").then(playSound("sndHeal")).then([] { global.hp = global.hpMax; }),
            say("* (You equipped the Bandage.)").then(playSound("sndConfusionSpell")).then([] {
                global.armor = "Bandage";
            }),
            king(BorvalFace::kind, "* There.{15} Is that better?").choice("Yes", "Not really").then(openHerEyes),
            king(BorvalFace::kind, "* I am glad.{15}\n* I have not lost the knack.")
                .onRight(king(BorvalFace::puzzled,
                              "* Too tight, is it?{15}\n* Odd. It has never had to\n  come off again before.")),
            king(BorvalFace::kind,
                 "* This is no place to stand\n  about.{15} Follow me, and keep\n  to the lit stones."),
            king(BorvalFace::toothy, "* We shall have you warm in\n  no time, at {yellow}my house{/}."),
            close(0)
                .then(stopMusic(kingsTheme))
                .then(setEvent(StoryEvent::zibMet))
                .then(tell(&objBorvalAppearance::walkAway)),
        }};
}

} // namespace

Script meetingZib() {
    return {theDoll(), itMoved(), theGreeting(), afterTheBite(), zibsLastWords(), aVoiceInTheDark(), theKing()};
}

} // namespace corvie::scenes
