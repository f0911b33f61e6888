// Zolt's arrival in the hallway, his cactus puzzle, and the quiz that he sets instead.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/MainChar.h"
#include "world/karnox/ZoltsTricks.h"

namespace corvie::scenes {
namespace {

constexpr auto zoltsTune = "musEhHehHah";

Page marchOffWest() {
    return handOver()
        .then(stopMusic(zoltsTune))
        .then(zoltAtEase())
        .then(zoltFaces(Facing::left))
        .then([](Director& d) { d.each<objZolt>([](auto& him) { him.hspeed = -8; }); })
        .then(startTimer<objZolt>(objZolt::leadHerOut, 60));
}

Page marchOffEast() {
    return handOver()
        .then(zoltAtEase())
        .then(zoltFaces(Facing::right))
        .then(setEvent(StoryEvent::quizOver))
        .then([](Director& d) {
            d.each<objZolt>([](auto& him) {
                him.hspeed = 8;
                him.vspeed = -1;
            });
            d.each<objGorlath>([](auto& him) { him.setTimer(objGorlath::speak, 100); });
        });
}

void standUpToHim(Director& d) {
    d.player().gameplayOnly = true;
    global.dir = Facing::right;
}

void raiseTheBones(Director& d) {
    d.world().make<objBoneAttackCutscene>(d.player().position() + Point{0, 20});
}

Block arrival() {
    return {.key = zoltAt(StoryEvent::zoltArrives),
            .pages = {
                zolt(0, "* Gorlath!{15} At last! I have\n  searched this road for\n  an entire minute!")
                    .at(Side::top)
                    .then(gorlathFaces(Facing::left))
                    .then(announceTopic)
                    .then(startMusic(zoltsTune)),
                zolt(8, "* Is this your post?{15} It is\n  not! You are leaning on\n  the air, on company time!"),
                gorlath(0, "THERE'S A HUMAN BEHIND\nTHAT CACTUS.").popIn(),
                zolt(4, "* A human? Truly? And me\n  in my second-best sash?").popIn(),
                zolt(1, "* ...").then(zoltFaces(Facing::up)),
                zolt(8, "* Brother,{15} I am no botanist,\n  but..."),
                zolt(8, "* All that these magnificent\n  sockets can detect..."),
                zolt(1, "* Is a cactus of a very\n  peculiar shape.").wavy().then(zoltFaces(Facing::right)),
                gorlath(2, "BEHIND, ZOLT.\nIT'S LIKE IN FRONT,\nBUT FURTHER.").popIn(),
                zolt(0, "* Oho!").popIn(),
                zolt(3, "* ...").then(zoltFaces(Facing::up)),
                zolt(4, "* Great rattling stars!{15}\n  A human! And I found it\n  all by myself!")
                    .onGenocide(zolt(0, "* No. Sand, a shadow, and\n  some sort of cold spot.\n  Nobody at all.")),
                gorlath(8, "HEH HEH.")
                    .popIn()
                    .onGenocide(gorlath(2, "IF YOU SAY SO.\nYOU'RE THE ONE WITH\nTHE EPAULETTES.").popIn()),
                zolt(8, "* Human!{15} Pick the spines\n  from your ears, and hear\n  my challenge!")
                    .popIn()
                    .onGenocide(zolt(9, "* Then cease raising my\n  hopes! You know how far\n  they have to fall!")
                                    .popIn()
                                    .then(zoltFaces(Facing::right))),
                zolt(8, "* Conquer my every puzzle,\n  and I shall not eat you\n  while you are alive!")
                    .onGenocide(zolt(9, "* Back to work! And stand\n  up straight when you\n  are idling!")),
                zolt(5, "* Can you manage that,\n  little supper?").onGenocide(marchOffWest()),
                zolt(8, "* Eh heh HAH! Eh heh heh\n  heh hah HAH!").then(zoltPoses("sprZoltLaugh")),
                marchOffWest(),
            }};
}

Block cactusPuzzle() {
    return {.key = zoltAt(StoryEvent::zoltsPuzzle),
            .pages = {
                zolt(2, "* Eight cacti. Eight bows.\n  My guests will adore it,\n  however briefly.")
                    .at(Side::top)
                    .then(zoltTakesTheStage)
                    .onGenocide(zolt(1, "* That cactus on the road.\n  I cannot stop thinking\n  about it.")
                                    .at(Side::top)
                                    .then(zoltTakesTheStage)),
                zolt(0, "* I toiled all night! Soon\n  I shall even decide what\n  the puzzle is!")
                    .onGenocide(zolt(2, "* It had a way of looking\n  at one. From behind\n  itself.")),
                gorlath(2, "ZOLT,{15} IT'S A CAVE.{15}\nWE DON'T GET NIGHTS.")
                    .popIn()
                    .onGenocide(gorlath(1, "YOU RECKON?").popIn()),
                zolt(7, "* And how would YOU know?\n  You sleep through them!")
                    .popIn()
                    .onGenocide(
                        zolt(2, "* I am not certain. It is\n  a new sensation, and I\n  do not care for it.").popIn()),
                zolt(2, "* ...").then(zoltFaces(Facing::left)),
                zolt(4, "* Hhhhhaaaah!").then(pauseMusic(zoltsTune)),
                handOver().then(setEvent(StoryEvent::grabbed)).then(startTimer<objZolt>(objZolt::pounce, 1)),
            }};
}

/// It lasts until he throws her down.
Block grab() {
    return {
        .key = zoltAt(StoryEvent::grabbed),
        .pages = {
            zolt(10, "* H U M A N ! ! ! ! ! ! !").shaking().slow(3).waiting().onGenocide("* H U M A N ? ! ? ! ? ! ?")}};
}

Block quiz() {
    return {.key = zoltAt(StoryEvent::quizAhead),
            .pages = {
                zolt(4, "* You came! You actually\n  came! Forgive the shaking.\n  You are here at last...")
                    .then(resumeMusic(zoltsTune))
                    .onGenocide("* So there WAS somebody!\n  What a lovely surprise!\n  Now make ready..."),
                zolt(9, "* To meet your doom!"),
                zolt(8, "* Never mind the cacti.\n  For I..."),
                zolt(11, "* The Glorious Zolt, Terror\n  of the Dunes and Certain\n  Adjoining Areas...")
                    .then(zoltPoses("sprZoltGlorious"))
                    .then(gorlathPoses("sprGorlathSleep", 0.2)),
                zolt(11, "* Have composed a quiz!"),
                zolt(11, "* A quiz!"),
                zolt(4, "* On the greatest subject\n  known to scholarship! Me!"),
                zolt(1, "* But can so small and damp\n  a brain bear the strain?")
                    .then(zoltPoses("sprZoltThinking"))
                    .then(standUpToHim),
                zolt(9, "* We shall find out, if I\n  have to open it to look!").then(zoltPoses("sprZoltThrowDown")),
                zolt(1, "* Question the first!").then(zoltPoses("sprZoltThinking")),
                zolt(0, "* My favourite colour! You\n  are full of it, and I\n  hope to see it soon."),
                zolt(2, "* Pah!{15} A hatchling could do\n  it from inside the egg."),
                ask("", "Blue", "Red-\nCrimson")
                    .onGenocide(
                        handOver().then(setEvent(StoryEvent::noQuiz)).then(startTimer<objZolt>(objZolt::speak, 160))),
                zolt(1, "* Hm. Correct. You even\n  pronounced the hyphen.").onLeft(jumpTo("wrong")),
                zolt(0, "* Question the second!"),
                zolt(11, "* Who, in full, am I?"),
                zolt(2, "* Still too easy. I spoil\n  my victims."),
                ask("", "The\nGlorious\nZolt", "Zolt").resetCursor(),
                zolt(0, "* Yes! Oh, it sounds even\n  better in a frightened\n  voice! You have a gift!")
                    .onRight(jumpTo("wrong")),
                zolt(2, "* Question the third!"),
                zolt(11, "* Which dish do I most\n  love to prepare?"),
                zolt(2, "* No hints. This time I am\n  being merciless."),
                ask("", "Spaghetti", "Tacos").resetCursor(),
                zolt(11, "* Correct!{15} It is the only\n  dish that looks the same\n  once it falls through me!")
                    .then(zoltAtEase())
                    .onRight(zolt(1, "* Wrong.{15} But I cannot find\n  it in me to blame you.").then(zoltAtEase())),
                zolt(0, "* Three out of three! You\n  know me better than my\n  own brother!")
                    .onRight(zolt(2, "* For some reason that no\n  one will tell me...")),
                zolt(4, "* Stupendous! So this is\n  what it is to be listened\n  to!")
                    .onRight(zolt(3, "* Everybody says tacos.\n  Is it my shape?")),
                zolt(0, "* Well! That was the quiz,\n  and you have reached the\n  other end of it.")
                    .then(stopMusic(zoltsTune))
                    .then(gorlathAtEase()),
                zolt(3, "* At the first attempt,{15}\n  somehow. I had dug the\n  hole and everything."),
                zolt(4, "* Splendid!"),
                zolt(11, "* But beware, human!").then(zoltPoses("sprZoltThrowDown")),
                zolt(1, "* You have not heard the\n  last jingle of..."),
                zolt(11, "* The Glorious Zolt!").then(zoltPoses("sprZoltGlorious")),
                zolt(4, "* Eh heh HAH! Eh heh heh\n  heh heh hah HAAAH!").then(zoltPoses("sprZoltLaugh")),
                marchOffEast(),

                zolt(5, "* W  R  O  N  G .")
                    .label("wrong")
                    .then(stopMusic(zoltsTune))
                    .then(zoltAtEase())
                    .then(gorlathAtEase()),
                handOver().then(zoltPoses("sprZoltBoneAttack", 0)).then(raiseTheBones),
            }};
}

Block noAnswer() {
    return {.key = zoltAt(StoryEvent::noQuiz),
            .pages = {
                zolt(1, "* Er...{15} Human?").then(zoltAtEase()).then(gorlathAtEase()).then(stopMusic(zoltsTune)),
                zolt(2, "* Customarily,{15} the others\n  who stood on that spot..."),
                zolt(0, "* Said an answer. Out loud.\n  Some of them several."),
                zolt(2, "* Whereupon I, in my turn,\n  informed them..."),
                zolt(1, "* Whether it was right or\n  wrong. It was rather\n  sociable."),
                zolt(2, "* ...").then(zoltFaces(Facing::right)),
                zolt(1, "* If you were not ready for\n  puzzles, you had only to\n  say. Or blink.")
                    .then(zoltFaces(Facing::left)),
                zolt(2, "* I shall go on ahead, and\n  give you time to revise."),
                zolt(9, "* This is not mercy! It is\n  a postponement!"),
                marchOffEast(),
            }};
}

} // namespace

Script meetingZolt() {
    return {arrival(), cactusPuzzle(), grab(), quiz(), noAnswer()};
}

} // namespace corvie::scenes
