// Gorlath, from the hug in the dark to his advice at the crossroads.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/MainChar.h"
#include "world/karnox/HallwayDoubles.h"

namespace corvie::scenes {
namespace {

/// Where the ambush stands, as Gorlath's `talk`.
enum Ambush { invited, ignored, refused, hugging, dropped };

Page whisper(Text words) {
    return say(std::move(words)).inTone(Tone::silent).slow(3);
}
Page taunt(Text words) {
    return say(std::move(words)).inTone(Tone::second).slow(3).shaking();
}

Effect showsFrame(objGorlath::HugFrame shown) {
    return [=](Director& d) { d.each<objGorlath>([=](auto& him) { him.frame = shown; }); };
}

Effect goesOnAfter(int frames, Ambush next) {
    return [=](Director& d) {
        d.each<objGorlath>([=](auto& him) {
            him.talk = next;
            him.setTimer(objGorlath::speak, frames);
        });
    };
}

void turnRound() {
    global.dir = Facing::left;
}

void stepIntoHisArms(Director& d) {
    d.player().alpha = 0; // The hug's own frames show her.
    d.each<objGorlath>([](auto& him) {
        him.frame = objGorlath::armsClosing;
        him.frameSpeed = 0.05;
        him.setTimer(objGorlath::wound, 120);
    });
}

void dropHer(Director& d) {
    d.each<objGorlath>([](auto& him) {
        him.setTimer(objGorlath::wound, 0);
        him.frame += 1;
    });
    d.world().make<objCorvieFallAfterHug>(d.player().position());
}

void patchHerUp(Director& d) {
    d.player().alpha = 1;
    d.world().deactivateAll<objCorvieFallAfterHug>();
    d.audio().play("sndHeal");
}

void runForCover(Director& d) {
    d.player().march(Facing::right, 8);
    d.each<objGorlath>([](auto& him) {
        him.hspeed = 8;
        him.setTimer(objGorlath::speak, 40);
    });
}

void stopAtTheCactus(Director& d) {
    global.dir = Facing::up;
    d.player().setSprite("spr_Corvie_3");
    d.player().holdFrame(0);
    d.each<objGorlath>([](auto& him) {
        him.stop();
        him.dir = Facing::up;
    });
}

void kickHer(Director& d) {
    d.world().make<objCorvieBeingKicked>(d.player().position());
}

void turnAway(Director& d) {
    d.each<objGorlath>([](auto& him) {
        him.talking = false;
        him.dir = Facing::down;
    });
}

Block voiceInTheDark() {
    return {.key = gorlathAt(StoryEvent::ambushed, invited),
            .pages = {
                whisper("* EVENING,{15} HUMAN."),
                whisper("* DID I MAKE YOU JUMP?\n  MY APOLOGIES."),
                whisper("* NO NEED TO SHAKE,{15} NOW.\n  I HAVE EATEN."),
                whisper("* TURN ROUN{15}D, AND GIVE\n  YOUR NEW PAL\n  A GOOD, TIGHT HUG.")
                    .then(showsFrame(objGorlath::armsOpen)),
                ask("", "Hug", "Do not").onGenocide(handOver().then(goesOnAfter(150, ignored))),
                whisper("* THAT'S THE WAY.\n  RIGHT IN CLOSE.")
                    .then(turnRound)
                    .onRight(whisper("* NO? SUIT YOURSELF.").then(showsFrame(objGorlath::lurking))),
                handOver()
                    .then(stepIntoHisArms)
                    .then(goesOnAfter(180, hugging))
                    .onRight(handOver()
                                 .then(turnRound)
                                 .then(gorlathPoses("sprGorlathOuttaShadow", 0.05))
                                 .then(goesOnAfter(90, refused))),
            }};
}

Block hugIgnored() {
    return {.key = gorlathAt(StoryEvent::ambushed, ignored),
            .pages = {
                gorlath(4, "WELL, KID?{15} WHAT'S\nTHE HOLD-UP?").then(showsFrame(objGorlath::lurking)),
                gorlath(4, "NOBODY TEACH YOU TO BE\nNICE TO STRANGE BIRDS\nIN THE DARK?"),
                gorlath(2, "YOU COULD AT LEAST POINT\nYOUR FACE AT ME."),
                gorlath(0, "..."),
                gorlath(4, "EH.{15} LEAVE IT.").then(gorlathAtEase()).then(startMusic("musTheSmoker")),
                gorlath(4, "THAT WAS A GOOD JOKE,\nAND YOU LET IT DIE\nOUT HERE."),
                chain().then(setEvent(StoryEvent::gorlathIntroduced)),
            }};
}

Block hugRefused() {
    return {.key = gorlathAt(StoryEvent::ambushed, refused),
            .pages = {
                gorlath(2, "JUST AS WELL. THE RIBS\nNEEDED RESETTING. LAST\nONE CAME OUT IN SLICES.")
                    .then(gorlathPoses("sprGorlathCrackinBones", 0.15))
                    .then(startMusic("musTheSmoker")),
                gorlath(4, "LUCKY DAY, KID.\nDON'T SPEND IT ALL\nIN ONE PLACE."),
                chain().then(setEvent(StoryEvent::gorlathIntroduced)),
            }};
}

Block theHug() {
    return {.key = gorlathAt(StoryEvent::ambushed, hugging),
            .pages = {
                taunt("* AW.{15} SOMETHING WRONG?"),
                taunt("* IS IT A TOUCH SNUG?\n  DOES IT PINCH?"),
                taunt("* WOULD YOU LIKE TO BE\n  PUT DOWN?"),
                taunt("* WELL,{15} ALL RIGHT. HEH."),
                handOver().then(dropHer).then(goesOnAfter(90, dropped)),
            }};
}

Block afterTheHug() {
    return {.key = gorlathAt(StoryEvent::ambushed, dropped),
            .pages = {
                gorlath(0, "I RAN TO GET AHEAD OF\nYOU. RAN. ON THESE KNEES.\nWORTH EVERY STEP.")
                    .then(startMusic("musTheSmoker")),
                gorlath(2, "HAW. HAW. HAW.{15}\nYOUR FACE, KID. I WISH\nI COULD KEEP IT."),
                gorlath(4, "SPRING-LOADED RIBS.\nTHEY RUST, BUT THEY\nNEVER GET OLD."),
                gorlath(6, "NOW,{15} WASN'T THAT\nF  U  N ?"),
                gorlath(4, "OH, DRY UP.{15}\nI'LL PUT IT ALL BACK IN."),
                gorlath(0, "THERE. GOOD AS USED.").then(patchHerUp).then(gorlathAtEase()),
                chain().then(setEvent(StoryEvent::gorlathIntroduced)),
            }};
}

Block introduction() {
    return {
        .key = gorlathAt(StoryEvent::gorlathIntroduced),
        .pages = {
            gorlath(0, "SO.{15} SKIN, HAIR, PULSE.{15}\nTHAT MAKES YOU A HUMAN,\nDOESN'T IT?").then(gorlathAtEase()),
            gorlath(6, "AND YOU WALKED HERE.\nON PURPOSE.\nOH, THAT'S RICH."),
            gorlath(0, "NAME'S GORLATH.{15}\nUSED TO BE A HERON.\nSKELETON, THESE DAYS.").then(announceTopic),
            gorlath(0, "THE JOB IS, I FIND\nHUMANS, AND THEN I\nKILL THEM."),
            gorlath(6, "BUT{15} THAT'S JUST WAGES.{15}\nTORTURE IS WHERE MY\nHEART WOULD BE."),
            gorlath(0, "NOW,{15} MY BROTHER ZOLT.\nHE'S MORE OF A..."),
            gorlath(2, "HARK.{15} SPURS.\nTHAT'LL BE HIM.").then(gorlathFaces(Facing::left)),
            gorlath(0, "BETTER GET YOU OUT OF\nSIGHT. LEG IT, KID.").then(gorlathFaces(Facing::right)),
            handOver().then(runForCover).then(setEvent(StoryEvent::runningForCover)),
        }};
}

Block hidingPlace() {
    return {.key = gorlathAt(StoryEvent::runningForCover),
            .pages = {
                gorlath(0, "QUICK,{15} GET BEHIND THAT{15}\n... UHH...").then(stopAtTheCactus),
                gorlath(2, "THAT INCONVENIENTLY\nSHAPED CACTUS.").wavy(),
                handOver().then(kickHer).then(setEvent(StoryEvent::zoltArrives)),
            }};
}

Block apology() {
    return {
        .key = gorlathAt(StoryEvent::zoltWalkedOff),
        .pages = {
            gorlath(0, "SORRY ABOUT THE HINT.\nIT SLIPPED OUT.\nNO LIPS, YOU SEE.").then([](Director& d) {
                d.player().gameplayOnly = true;
            }),
            gorlath(2, "NOT THAT YOU STOOD A\nCHANCE. THAT CACTUS\nCOULDN'T HIDE A RAKE.")
                .onGenocide(gorlath(4, "NO HARM DONE. HE LOOKED\nRIGHT AT YOU AND SAW\nNOBODY.")),
            gorlath(0, "DON'T FRET, THOUGH.").onGenocide("CAN'T SAY I BLAME HIM."),
            gorlath(4, "YOU BOUNCE WELL.\nTHAT'S MOST OF WHAT\nHIS PUZZLES ASK.")
                .onGenocide(gorlath(8, "I'M LOOKING RIGHT AT YOU,\nAND I DON'T SEE\nA HUMAN EITHER.")),
            close(40).then(setEvent(StoryEvent::brothersMet)).then(gorlathWalksOn(6)).then(create("objMusicControl")),
        }};
}

Block verdict() {
    return {.key = gorlathAt(StoryEvent::quizOver),
            .pages = {
                gorlath(2, "HAW.").onGenocide("HUH. WELL."),
                gorlath(1, "NICE WORK,{15} HUMAN.\nI SLEPT THROUGH ALL\nTHE BEST PARTS.")
                    .onGenocide(gorlath(8, "TWO ANSWERS,{15} AND YOU\nCOULDN'T PICK ONE. YOU\nREALLY ARE A MORON.")),
                close(40).then(setEvent(StoryEvent::guardAhead)).then(gorlathWalksOn(6)).then(resumeAreaTheme),
            }};
}

/// Each colour's name is written in the other one, and the advice goes with the ink. He means well, possibly.
Block advice() {
    return {.key = [](Director& d) { return global.event == StoryEvent::guardFought && d.playerNear<objGorlath>(90); },
            .pages = {
                gorlath(10, "C'MERE. ONE FREE TIP.\nTHE SECOND COSTS\nA FINGER.").onGenocide(gorlath(2, "EVENING.")),
                gorlath(0, "ATTACKS COME IN ALL\nSORTS, OUT HERE.").onGenocide(close(4).then(turnAway)),
                gorlath(0, "SAY YOU SEE AN {teal}ORANGE{/}\nONE COMING AT YOU."),
                gorlath(0, "WHAT YOU DO IS, YOU\n{teal}STAY STILL{/}."),
                gorlath(0, "BUT NOW SUPPOSE IT'S\nA {orange}BLUE{/} ONE."),
                gorlath(0, "THEN, WHATEVER HAPPENS,\n{orange}KEEP MOVING{/}."),
                gorlath(2, "HOPE THAT'S USEFUL.\nI'LL HEAR ABOUT IT\nEITHER WAY."),
                close(4).then(turnAway),
            }};
}

} // namespace

Script meetingGorlath() {
    return {voiceInTheDark(), hugIgnored(),  hugRefused(), theHug(),  afterTheHug(),
            introduction(),   hidingPlace(), apology(),    verdict(), advice()};
}

} // namespace corvie::scenes
