// Zolt's maze of spikes and geysers, which she has to cross with a cactus on her head.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/MainChar.h"
#include "world/common/Spikes.h"
#include "world/karnox/ZoltsTricks.h"

namespace corvie::scenes {
namespace {

// An x position, with both tests against it strict. At 100 she counts as having walked back, at
// 400 as having got through, and at exactly 320 neither condition holds.
constexpr double middleOfTheMaze = 320;

// The test for Zolt is built once, when the script is made, and kept inside the condition; her
// position is read each time it is asked. Both have to hold, so standing on the left is not enough
// without the right event and the right number of earlier scoldings.
Condition walkedBack(int times) {
    return [there = zoltAt(StoryEvent::cactusWorn, times)](Director& d) {
        return there(d) && d.player().x < middleOfTheMaze;
    };
}

// The mirror of walkedBack, on the other side of the middle and under mazeCrossed instead of
// cactusWorn. Since the events differ, a scolding and a boast can never be due together.
Condition gotThrough(int talk) {
    return [there = zoltAt(StoryEvent::mazeCrossed, talk)](Director& d) {
        return there(d) && d.player().x > middleOfTheMaze;
    };
}

// Puts the cactus where she stands and sets alping for as long as the maze lasts. packUpTheMaze
// undoes both, so anything added here wants its undoing there.
void handicapHer(Director& d) {
    d.world().make<objISCactusHead>(d.player().position());
    d.player().alping = true;
}

// Returns an effect to hang on a page and starts nothing by itself. The first three scoldings
// carry it and the fourth does not, because there is no fifth for Zolt to go on to.
Effect losePatience() {
    return startTimer<objZolt>(objZolt::nextTalk, 2);
}

// Sets her down at x 80, well to the left of the middle at 320, and turns her right to face the
// way across. The page is returned so that a scolding can add its own effect after the move.
Page putHerBack() {
    return close(4).then([](Director& d) {
        global.dir = Facing::right;
        d.player().x = 80;
    });
}

// Sending Zolt off to the right is only half of it. Setting his talk to 1 is what retires boast,
// whose key asks for 0, and makes sendOff the block that fits. Gorlath gets a timer of 90 before
// he speaks.
void leaveItToGorlath(Director& d) {
    d.each<objZolt>([](auto& him) {
        him.hspeed = 8;
        him.dir = Facing::right;
        him.talk = 1;
    });
    d.each<objGorlath>([](auto& him) { him.setTimer(objGorlath::speak, 90); });
}

// Undoes what the maze did to her and to the room: spikes off, cactus gone, alping cleared.
// Leaving out the last line would carry the handicap on beyond the maze.
void packUpTheMaze(Director& d) {
    d.each<objSpikes>([](auto& spikes) { spikes.activated = false; });
    d.audio().play("sndClick");
    d.each<objISCactusHead>([](auto& cactus) { cactus.flyOff(); });
    d.player().alping = false;
}

// popIn marks a change of speaker in the quarrel over the guts; a page where the same brother goes
// on talking does without it. Poses and turns hang on the page they belong to, so a line moved
// elsewhere takes its gesture with it. The close sets cactusWorn, which ends this block's key and
// lets the scoldings begin, and then puts the cactus on her.
Block challenge() {
    return {
        .key = zoltAt(StoryEvent::mazeExplained),
        .pages = {
            zolt(ZoltFace::angry, "* Asleep!{15} At your post! On\n  one leg! A child was\n  hanging coats on you!")
                .then(zoltTakesTheStage),
            zolt(ZoltFace::glorious,
                 "* Whereas I,{15} brother, have\n  not shut my eyes in years.\n  Nothing gets past me!"),
            zolt(ZoltFace::aloof, "* ...").then(zoltFaces(Facing::left)),
            zolt(ZoltFace::elated, "* The human!{15} Exactly when I\n  meant to notice you!")
                .then(gorlathFaces(Facing::left)),
            zolt(ZoltFace::swaggering, "* Tighten your boots,{15} and\n  settle your affairs!"),
            zolt(ZoltFace::pondering, "* For this deadly maze of\n  spike and steam shall\n  show the world..."),
            zolt(ZoltFace::swaggering, "* What the Glorious Zolt\n  is made of!").then(zoltPoses("sprZoltGlorious", 0)),
            zolt(ZoltFace::aloof, "* Bones,{15} brain cells,{15}\n  magic,{15} and above all..."),
            gorlath(GorlathFace::amused, "SPAGHETTI.\nTHERE'S SOME IN YOUR\nRIBS RIGHT NOW.")
                .popIn()
                .then(gorlathFaces(Facing::up)),
            zolt(ZoltFace::angry, "* No!{15} GUTS!").popIn().then(zoltAtEase()).then(zoltFaces(Facing::down)),
            gorlath(GorlathFace::lazy, "THING IS,{15} BEING SKELETONS,\nWE DON'T STRICTLY HAVE A-").popIn(),
            zolt(ZoltFace::indignant, "* They are on order!\n  Never mind!").popIn(),
            zolt(ZoltFace::pondering, "* Human!{15} You will cross\n  this maze from that end\n  to this one.")
                .then(zoltFaces(Facing::left))
                .then(gorlathFaces(Facing::left)),
            zolt(ZoltFace::confident, "* Arrive unboiled, and I\n  may very well spare you."),
            zolt(ZoltFace::aloof, "* May,{15} mind you. It is not\n  a promise. I have already\n  bought the onions."),
            zolt(ZoltFace::angry, "* Now put on your hat,\n  and begin!"),
            close(40).then(setEvent(StoryEvent::cactusWorn)).then(handicapHer),
        }};
}

// Numbered from 0, so the "Thrice" is said under number 2, her third time back. Number 3 is the
// end of the list and starts no timer, so however often she turns back after that, she gets the
// same three dots.
Script scoldings() {
    return {
        {.key = walkedBack(0),
         .pages =
             {
                 zolt(ZoltFace::angry, "* Halt!{15} One cannot simply\n  leave! That is not one\n  of the solutions!"),
                 zolt(ZoltFace::angry,
                      "* Come back, or I shall skip\n  the formalities and go\n  straight to the killing!"),
                 putHerBack().then(losePatience()),
             }},
        {.key = walkedBack(1),
         .pages =
             {
                 zolt(ZoltFace::angry, "* Are those ears of yours\n  purely ornamental?"),
                 zolt(ZoltFace::angry, "* Come BACK!"),
                 putHerBack().then(losePatience()),
             }},
        {.key = walkedBack(2),
         .pages =
             {
                 zolt(ZoltFace::pondering, "* Thrice.{15} You do like to\n  gamble, you little brat."),
                 zolt(ZoltFace::angry, "* Go on,{15} then!{15} See if I\n  care! I do not! Come back!"),
                 putHerBack().then(losePatience()),
             }},
        {.key = walkedBack(3), .pages = {zolt(ZoltFace::deadpan, "* ..."), putHerBack()}},
    };
}

// The hand-over puts Zolt at ease and sends him away, turns Gorlath up and stops the music. The
// event stays at mazeCrossed, so it is the talk number set by leaveItToGorlath that keeps the
// boast from being given twice.
Block boast() {
    return {.key = gotThrough(0),
            .pages = {
                zolt(ZoltFace::angry,
                     "* What?{15} How?{15} You are barely\n  even steamed, you wretched\n  little luncheon!"),
                zolt(ZoltFace::aloof, "* Very well. You have come\n  to the end of this\n  particular path."),
                zolt(ZoltFace::angry, "* But do not count your\n  puzzles before they have\n  hatched!"),
                zolt(ZoltFace::glorious,
                     "* For I,{15} the Glorious Zolt,{15}\n  have more in store than\n  you have limbs!")
                    .then(zoltPoses("sprZoltGlorious")),
                zolt(ZoltFace::elated, "* Eh heh HAH! Eh heh heh\n  heh hah hah HAH!").then(zoltPoses("sprZoltLaugh")),
                handOver()
                    .then(zoltAtEase())
                    .then(leaveItToGorlath)
                    .then(gorlathFaces(Facing::up))
                    .then(stopMusic("musEhHehHah")),
            }};
}

// On a genocide route the whole second page is swapped and not just its words, so Gorlath's face
// turns cold with them. The close packs up the maze before Gorlath walks on, and ends by setting
// hotDogStand, the event under which he sells hot dogs at the sentry station.
Block sendOff() {
    return {.key = gotThrough(1),
            .pages = {
                gorlath(GorlathFace::offhand, "YOU HEARD HIM.\nMOST OF KARNOX\nHEARD HIM.")
                    .then(gorlathFaces(Facing::left)),
                gorlath(GorlathFace::winking, "GOOD LUCK, KID.\nI'LL NEED THE HAT BACK.")
                    .onGenocide(gorlath(GorlathFace::cold, "BEHAVE YOURSELF.\nI COUNT THE QUIET\nPLACES.")),
                close(40)
                    .then(packUpTheMaze)
                    .then(gorlathWalksOn(8))
                    .then(resumeAreaTheme)
                    .then(setEvent(StoryEvent::hotDogStand)),
            }};
}

} // namespace

// The four scoldings come first and the other three are added behind them, seven blocks in all.
// The order is not the order of play: challenge runs under mazeExplained, the scoldings under
// cactusWorn, and boast and sendOff under mazeCrossed. Because the events are different, and the
// talk numbers differ within each, no two keys hold at once.
Script zoltsMaze() {
    Script script = scoldings();
    script.insert(script.end(), {challenge(), boast(), sendOff()});
    return script;
}

} // namespace corvie::scenes
