// Zolt's arrival in the hallway, his cactus puzzle, and the quiz that he sets instead.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/MainChar.h"
#include "world/karnox/ZoltsTricks.h"

namespace corvie::scenes {
namespace {

// Shared by all the blocks that start, pause, resume or stop the tune. cactusPuzzle pauses it just
// before the pounce, and quiz resumes it under the same name.
constexpr auto zoltsTune = "musEhHehHah";

// Used twice by arrival: as its last page, and as the genocide version of "Can you manage that",
// where he leaves without the laugh. He is put at ease before he turns, because the laugh page has
// posed him with sprZoltLaugh. The speed of -8 takes him left, the way he was just made to face.
Page marchOffWest() {
    return handOver()
        .then(stopMusic(zoltsTune))
        .then(zoltAtEase())
        .then(zoltFaces(Facing::left))
        .then([](Director& d) { d.each<objZolt>([](auto& him) { him.hspeed = -8; }); })
        .then(tell(&objZolt::leadHerOut));
}

// Ends both the quiz and noAnswer, so either way the story goes on from quizOver. Setting that
// event also makes the keys of those two blocks fail, which keeps them from starting over. Unlike
// marchOffWest it does not stop the tune; both callers have done so some pages earlier.
Page marchOffEast() {
    return handOver()
        .then(zoltAtEase())
        .then(zoltFaces(Facing::right))
        .then(setEvent(StoryEvent::quizOver))
        .then([](Director& d) {
            // His path slants: vspeed changes by 1 for every 8 across, so when he is 80 further
            // right, his y is 10 less.
            d.each<objZolt>([](auto& him) {
                him.hspeed = 8;
                him.vspeed = -1;
            });
            // Gorlath's next words hang on his own timer, not on a page, since this block has
            // handed over by then.
            d.each<objGorlath>([](auto& him) { him.setTimer(objGorlath::speak, 100); });
        });
}

// Runs on the last page but one before the first question, so the flag and her facing are in place
// when the answers come up.
void standUpToHim(Director& d) {
    d.player().gameplayOnly = true;
    global.dir = Facing::right;
}

// Reached only through the "wrong" label. The offset is taken from where she stands at that
// moment: at (300, 200) the bones are made at (300, 220).
void raiseTheBones(Director& d) {
    d.world().make<objBoneAttackCutscene>(d.player().position() + Point{0, 20});
}

// One list serves both runs. A page with onGenocide is swapped for its alternative, and a page
// without one is shown in either run, so the two conversations must stay in step page by page.
// They part at "Great rattling stars": from there the genocide run has him see nobody, until
// marchOffWest ends it two pages before the end of the list. The angry "Then cease raising my
// hopes" turns him right by itself, because the "..." before it left him facing up.
Block arrival() {
    return {
        .key = zoltAt(StoryEvent::zoltArrives),
        .pages = {
            zolt(ZoltFace::confident, "* Gorlath!{15} At last! I have\n  searched this road for\n  an entire minute!")
                .at(Side::top)
                .then(gorlathFaces(Facing::left))
                .then(announceTopic)
                .then(startMusic(zoltsTune)),
            zolt(ZoltFace::swaggering,
                 "* Is this your post?{15} It is\n  not! You are leaning on\n  the air, on company time!"),
            gorlath(GorlathFace::lazy, "THERE'S A HUMAN BEHIND\nTHAT CACTUS.").popIn(),
            zolt(ZoltFace::elated, "* A human? Truly? And me\n  in my second-best sash?").popIn(),
            zolt(ZoltFace::pondering, "* ...").then(zoltFaces(Facing::up)),
            zolt(ZoltFace::swaggering, "* Brother,{15} I am no botanist,\n  but..."),
            zolt(ZoltFace::swaggering, "* All that these magnificent\n  sockets can detect..."),
            zolt(ZoltFace::pondering, "* Is a cactus of a very\n  peculiar shape.")
                .wavy()
                .then(zoltFaces(Facing::right)),
            gorlath(GorlathFace::amused, "BEHIND, ZOLT.\nIT'S LIKE IN FRONT,\nBUT FURTHER.").popIn(),
            zolt(ZoltFace::confident, "* Oho!").popIn(),
            zolt(ZoltFace::deadpan, "* ...").then(zoltFaces(Facing::up)),
            zolt(ZoltFace::elated, "* Great rattling stars!{15}\n  A human! And I found it\n  all by myself!")
                .onGenocide(zolt(ZoltFace::confident,
                                 "* No. Sand, a shadow, and\n  some sort of cold spot.\n  Nobody at all.")),
            gorlath(GorlathFace::cold, "HEH HEH.")
                .popIn()
                .onGenocide(
                    gorlath(GorlathFace::amused, "IF YOU SAY SO.\nYOU'RE THE ONE WITH\nTHE EPAULETTES.").popIn()),
            zolt(ZoltFace::swaggering, "* Human!{15} Pick the spines\n  from your ears, and hear\n  my challenge!")
                .popIn()
                .onGenocide(
                    zolt(ZoltFace::angry, "* Then cease raising my\n  hopes! You know how far\n  they have to fall!")
                        .popIn()
                        .then(zoltFaces(Facing::right))),
            zolt(ZoltFace::swaggering, "* Conquer my every puzzle,\n  and I shall not eat you\n  while you are alive!")
                .onGenocide(zolt(ZoltFace::angry, "* Back to work! And stand\n  up straight when you\n  are idling!")),
            zolt(ZoltFace::deadly, "* Can you manage that,\n  little supper?").onGenocide(marchOffWest()),
            zolt(ZoltFace::swaggering, "* Eh heh HAH! Eh heh heh\n  heh hah HAH!").then(zoltPoses("sprZoltLaugh")),
            marchOffWest(),
        }};
}

// The first page uses alwaysThen because it has a genocide version, and he must take the stage in
// both runs; a plain then belongs to the ordinary page. The last three pages are common to both.
// On the final one the event becomes grabbed before he is told to pounce, so the key of grab
// already holds when he leaps.
Block cactusPuzzle() {
    return {.key = zoltAt(StoryEvent::zoltsPuzzle),
            .pages = {
                zolt(ZoltFace::aloof, "* Eight cacti. Eight bows.\n  My guests will adore it,\n  however briefly.")
                    .at(Side::top)
                    .alwaysThen(zoltTakesTheStage)
                    .onGenocide(
                        zolt(ZoltFace::pondering, "* That cactus on the road.\n  I cannot stop thinking\n  about it.")),
                zolt(ZoltFace::confident, "* I toiled all night! Soon\n  I shall even decide what\n  the puzzle is!")
                    .onGenocide(zolt(ZoltFace::aloof, "* It had a way of looking\n  at one. From behind\n  itself.")),
                gorlath(GorlathFace::amused, "ZOLT,{15} IT'S A CAVE.{15}\nWE DON'T GET NIGHTS.")
                    .popIn()
                    .onGenocide(gorlath(GorlathFace::drawling, "YOU RECKON?").popIn()),
                zolt(ZoltFace::indignant, "* And how would YOU know?\n  You sleep through them!")
                    .popIn()
                    .onGenocide(zolt(ZoltFace::aloof,
                                     "* I am not certain. It is\n  a new sensation, and I\n  do not care for it.")
                                    .popIn()),
                zolt(ZoltFace::aloof, "* ...").then(zoltFaces(Facing::left)),
                zolt(ZoltFace::elated, "* Hhhhhaaaah!").then(pauseMusic(zoltsTune)),
                handOver().then(setEvent(StoryEvent::grabbed)).then(tell(&objZolt::pounce)),
            }};
}

/// It lasts until he throws her down.
Block grab() {
    // The page is marked as waiting and no closing page follows, so the block ends only when the
    // story moves on from grabbed. The genocide version is a bare string: it changes the words and
    // keeps the shaking and the slow pace, whereas a whole page as alternative has to bring its
    // own style, as the repeated popIn calls in the other blocks show.
    return {.key = zoltAt(StoryEvent::grabbed),
            .pages = {zolt(ZoltFace::screaming, "* H U M A N ! ! ! ! ! ! !")
                          .shaking()
                          .slow(3)
                          .waiting()
                          .onGenocide("* H U M A N ? ! ? ! ? ! ?")}};
}

// In a genocide run the first ask is replaced by a hand-over that sets noQuiz and starts Zolt's
// timer, so noAnswer takes over and nothing below that ask needs a genocide version. In the other
// run a wrong answer to question one or two jumps to the "wrong" label. That part stands after
// marchOffEast, which has already handed over, so a run that gets through the quiz does not slide
// into it.
Block quiz() {
    // The page after each ask judges the answer by its side. Red-Crimson is on the right, so
    // question one fails on onLeft; the full name is on the left, so question two fails on
    // onRight. The later asks reset the cursor, or the right-hand answer to question one could
    // carry over. "Tacos" does not fail: the next three pages show their onRight versions, and
    // both answers meet again at "Well! That was the quiz". Zolt is put at ease with alwaysThen
    // there, because it must happen after either answer.
    return {
        .key = zoltAt(StoryEvent::quizAhead),
        .pages = {
            zolt(ZoltFace::elated, "* You came! You actually\n  came! Forgive the shaking.\n  You are here at last...")
                .then(resumeMusic(zoltsTune))
                .onGenocide("* So there WAS somebody!\n  What a lovely surprise!\n  Now make ready..."),
            zolt(ZoltFace::angry, "* To meet your doom!"),
            zolt(ZoltFace::swaggering, "* Never mind the cacti.\n  For I..."),
            zolt(ZoltFace::glorious, "* The Glorious Zolt, Terror\n  of the Dunes and Certain\n  Adjoining Areas...")
                .then(zoltPoses("sprZoltGlorious"))
                .then(gorlathPoses("sprGorlathSleep", 0.2)),
            zolt(ZoltFace::glorious, "* Have composed a quiz!"),
            zolt(ZoltFace::glorious, "* A quiz!"),
            zolt(ZoltFace::elated, "* On the greatest subject\n  known to scholarship! Me!"),
            zolt(ZoltFace::pondering, "* But can so small and damp\n  a brain bear the strain?")
                .then(zoltPoses("sprZoltThinking"))
                .then(standUpToHim),
            zolt(ZoltFace::angry, "* We shall find out, if I\n  have to open it to look!")
                .then(zoltPoses("sprZoltThrowDown")),
            zolt(ZoltFace::pondering, "* Question the first!").then(zoltPoses("sprZoltThinking")),
            zolt(ZoltFace::confident, "* My favourite colour! You\n  are full of it, and I\n  hope to see it soon."),
            zolt(ZoltFace::aloof, "* Pah!{15} A hatchling could do\n  it from inside the egg."),
            ask("", "Blue", "Red-\nCrimson")
                .onGenocide(
                    handOver().then(setEvent(StoryEvent::noQuiz)).then(startTimer<objZolt>(objZolt::speak, 160))),
            zolt(ZoltFace::pondering, "* Hm. Correct. You even\n  pronounced the hyphen.").onLeft(jumpTo("wrong")),
            zolt(ZoltFace::confident, "* Question the second!"),
            zolt(ZoltFace::glorious, "* Who, in full, am I?"),
            zolt(ZoltFace::aloof, "* Still too easy. I spoil\n  my victims."),
            ask("", "The\nGlorious\nZolt", "Zolt").resetCursor(),
            zolt(ZoltFace::confident, "* Yes! Oh, it sounds even\n  better in a frightened\n  voice! You have a gift!")
                .onRight(jumpTo("wrong")),
            zolt(ZoltFace::aloof, "* Question the third!"),
            zolt(ZoltFace::glorious, "* Which dish do I most\n  love to prepare?"),
            zolt(ZoltFace::aloof, "* No hints. This time I am\n  being merciless."),
            ask("", "Spaghetti", "Tacos").resetCursor(),
            zolt(ZoltFace::glorious,
                 "* Correct!{15} It is the only\n  dish that looks the same\n  once it falls through me!")
                .alwaysThen(zoltAtEase())
                .onRight(zolt(ZoltFace::pondering, "* Wrong.{15} But I cannot find\n  it in me to blame you.")),
            zolt(ZoltFace::confident, "* Three out of three! You\n  know me better than my\n  own brother!")
                .onRight(zolt(ZoltFace::aloof, "* For some reason that no\n  one will tell me...")),
            zolt(ZoltFace::elated, "* Stupendous! So this is\n  what it is to be listened\n  to!")
                .onRight(zolt(ZoltFace::deadpan, "* Everybody says tacos.\n  Is it my shape?")),
            zolt(ZoltFace::confident, "* Well! That was the quiz,\n  and you have reached the\n  other end of it.")
                .then(stopMusic(zoltsTune))
                .then(gorlathAtEase()),
            zolt(ZoltFace::deadpan, "* At the first attempt,{15}\n  somehow. I had dug the\n  hole and everything."),
            zolt(ZoltFace::elated, "* Splendid!"),
            zolt(ZoltFace::glorious, "* But beware, human!").then(zoltPoses("sprZoltThrowDown")),
            zolt(ZoltFace::pondering, "* You have not heard the\n  last jingle of..."),
            zolt(ZoltFace::glorious, "* The Glorious Zolt!").then(zoltPoses("sprZoltGlorious")),
            zolt(ZoltFace::elated, "* Eh heh HAH! Eh heh heh\n  heh heh hah HAAAH!").then(zoltPoses("sprZoltLaugh")),
            marchOffEast(),

            zolt(ZoltFace::deadly, "* W  R  O  N  G .")
                .label("wrong")
                .then(stopMusic(zoltsTune))
                .then(zoltAtEase())
                .then(gorlathAtEase()),
            handOver().then(zoltPoses("sprZoltBoneAttack", 0)).then(raiseTheBones),
        }};
}

// Follows the unanswered first question of a genocide run. The timer of 160 started there makes
// the silence before "Er... Human?". The first page clears up what the quiz left behind: Zolt's
// thinking pose, Gorlath's sleeping one and the running tune. marchOffEast relies on the tune
// being stopped here.
Block noAnswer() {
    return {.key = zoltAt(StoryEvent::noQuiz),
            .pages = {
                zolt(ZoltFace::pondering, "* Er...{15} Human?")
                    .then(zoltAtEase())
                    .then(gorlathAtEase())
                    .then(stopMusic(zoltsTune)),
                zolt(ZoltFace::aloof, "* Customarily,{15} the others\n  who stood on that spot..."),
                zolt(ZoltFace::confident, "* Said an answer. Out loud.\n  Some of them several."),
                zolt(ZoltFace::aloof, "* Whereupon I, in my turn,\n  informed them..."),
                zolt(ZoltFace::pondering, "* Whether it was right or\n  wrong. It was rather\n  sociable."),
                zolt(ZoltFace::aloof, "* ...").then(zoltFaces(Facing::right)),
                zolt(ZoltFace::pondering, "* If you were not ready for\n  puzzles, you had only to\n  say. Or blink.")
                    .then(zoltFaces(Facing::left)),
                zolt(ZoltFace::aloof, "* I shall go on ahead, and\n  give you time to revise."),
                zolt(ZoltFace::angry, "* This is not mercy! It is\n  a postponement!"),
                marchOffEast(),
            }};
}

} // namespace

Script meetingZolt() {
    // The keys name five different events, so at most one block fits at a time. This scene itself
    // sets grabbed, noQuiz and quizOver; for the others it only waits.
    return {arrival(), cactusPuzzle(), grab(), quiz(), noAnswer()};
}

} // namespace corvie::scenes
