// Zolt's trap machine, its breakdown, and what Gorlath knows nothing about.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "world/common/Spikes.h"
#include "world/karnox/KarnoxTheme.h"
#include "world/karnox/TrapMachine.h"

namespace corvie::scenes {
namespace {

// The laugh is left to run on if it is already playing, so it does not start over. The area theme
// is only paused, and failure resumes it at its end. The spike walls raised here stay up until
// clearTheStage.
void springTheTrap(Director& d) {
    d.audio().playUnlessPlaying("musEhHehHah");
    pauseKarnoxTheme(d.audio());
    setSpikeWalls(d.world(), true);
}

// Zolt's talk goes to 1 while the event stays at trapRun, and that alone closes caught and opens
// failure. Without it he would announce the puzzle a second time.
void startTheRun(Director& d) {
    d.each<objSollowbotMachine>([](auto& machine) { machine.switchOn(); });
    d.each<objZolt>([](auto& him) { him.talk = 1; });
    d.player().alping = true;
}

// A negative vspeed takes Zolt up the screen, the way he was turned on the page before. Gorlath
// lingers on a timer of 22, the machine slides off, and the walls from springTheTrap come down so
// that she can go on.
void clearTheStage(Director& d) {
    d.each<objZolt>([](auto& him) { him.vspeed = -7; });
    d.each<objGorlath>([](auto& him) { him.setTimer(objGorlath::linger, 22); });
    d.each<objSollowbotMachine>([](auto& machine) { machine.slideAway(); });
    setSpikeWalls(d.world(), false);
}

// Clears Gorlath's talking flag as his last talk closes; the story event is left alone.
void endTheTalk(Director& d) {
    d.each<objGorlath>([](auto& him) { him.talking = false; });
}

// All three effects on the first page belong to the word "Caught": both brothers turn to her and
// the trap shuts. The machine is not switched on until the close, after the whole speech.
Block caught() {
    return {
        .key = zoltAt(StoryEvent::trapRun, 0),
        .pages = {
            zolt(ZoltFace::elated, "* Aha!{15} Caught! And by walking\n  in, just as I planned!")
                .then(zoltFaces(Facing::down))
                .then(gorlathFaces(Facing::down))
                .then(springTheTrap),
            zolt(ZoltFace::swaggering, "* Stand up straight,{15} human,\n  and prepare yourself..."),
            zolt(ZoltFace::glorious, "* For the ultimate puzzle!\n  It has no solution! That\n  is how good it is!"),
            zolt(ZoltFace::glorious, "* Built to the very plans\n  of that towering genius,\n  Doctor Jov-"),
            zolt(ZoltFace::shifty, "* Nobody. Doctor Nobody.\n  I found it in a hedge."),
            zolt(ZoltFace::confident, "* Pass it if you can!\n  Eh heh HAH!"),
            close(4).then(startTheRun).then(gorlathPoses("sprGorlathWorried")),
        }};
}

// Most of Zolt's changes of mood are a pose tied to a line, and a pose is put back with zoltAtEase
// on a later page; take that page out and he would go on in the old one. The close clears the
// stage first and sets trapsBroken last, which ends the key of this block and opens Gorlath's.
Block failure() {
    return {
        .key = zoltAt(StoryEvent::trapRun, 1),
        .pages = {
            zolt(ZoltFace::angry, "* You stupid, stupid kettle!\n  I polished you!").then(zoltPoses("sprZoltAngry")),
            zolt(ZoltFace::angry, "* A pit and some leaves!\n  That was good enough for\n  Grandmother!"),
            zolt(ZoltFace::ashamed, "* Nnnnnggghhh.").then(zoltPoses("sprZoltShame")),
            gorlath(GorlathFace::winking, "WELL.{15} WHAT A SHAME.\nAND SUCH A LITTLE WIRE, TOO.")
                .popIn()
                .then(gorlathPoses("sprGorlathShrug")),
            gorlath(GorlathFace::amused, "GUESS WE WON'T BE USING\nTHAT ONE AGAIN."),
            gorlath(GorlathFace::lazy, "HOW ABOUT WE SKIP TO YOUR\nULTIMATE PLAN?\nTHE OTHER ULTIMATE ONE.")
                .then(gorlathAtEase()),
            zolt(ZoltFace::deadpan, "* Very well,{15} but only since\n  I was about to say so.")
                .popIn()
                .then(zoltAtEase()),
            zolt(ZoltFace::aloof, "* Human!{15} Prepare yourself!\n  Again! More, this time!"),
            zolt(ZoltFace::pondering, "* All that you have seen\n  so far, the quiz, the maze,\n  the hat..."),
            zolt(ZoltFace::angry, "* Was the merest paring\n  from the rind of my brain!"),
            zolt(ZoltFace::glorious, "* Now I,{15} the Glorious Zolt,{15}\n  shall unveil my\n  ULTIMATE FORM!")
                .then(zoltPoses("sprZoltGlorious")),
            zolt(ZoltFace::aloof, "* Eh heh HAH!{20} Eh heh...{20} heh.").then(zoltPoses("sprZoltLaugh", 0.05)),
            zolt("* ...").then(zoltAtEase()).then(zoltFaces(Facing::up)),
            close(22)
                .then(clearTheStage)
                .then(gorlathWalksOn(6))
                .then(resumeAreaTheme)
                .then(setEvent(StoryEvent::trapsBroken)),
        }};
}

// Zolt has left by now, so the key asks for the event and for Gorlath within 100 instead of going
// through zoltAt. No page changes the event, so she can hear his denial again for as long as it
// stays at trapsBroken.
Block notSabotage() {
    return {
        .key = [](Director& d) { return global.event == StoryEvent::trapsBroken && d.playerNear<objGorlath>(100); },
        .pages = {
            gorlath(GorlathFace::amused, "TO BE HONEST, KID..."),
            gorlath(GorlathFace::lazy, "I NEVER CARED FOR THAT KIND\nOF PUZZLE. TOO MUCH MOPPING."),
            gorlath(GorlathFace::caughtOut, "N-{15}NOT THAT I TOUCHED IT.\nTHESE PLIERS?{15} THEY'RE FOR\nMY NAILS."),
            gorlath(GorlathFace::amused, "YOU'LL FIND OUT MORE.{15}\nTHAT'S ALL I'M SAYING."),
            close(4).then(endTheTalk).then(gorlathFaces(Facing::down)),
        }};
}

} // namespace

// The first two blocks share trapRun and are told apart by Zolt's talk number, 0 before the
// machine is switched on and 1 after. The third waits for trapsBroken, which the second sets as it
// closes. No two of the keys can hold together, so the order of the list follows the story but
// does not drive it.
Script zoltsTraps() {
    return {caught(), failure(), notSabotage()};
}

} // namespace corvie::scenes
