// Gorlath, from the hug in the dark to his advice at the crossroads.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/MainChar.h"
#include "world/karnox/HallwayDoubles.h"

namespace corvie::scenes {
namespace {

/// Where the ambush stands, as Gorlath's `talk`.
enum Ambush { invited, ignored, refused, hugging, dropped };

// Goes through say and not gorlath, so no face is given while he is still a voice behind her.
Page whisper(Text words) {
    return say(std::move(words)).inTone(Tone::silent).slow(3);
}
// The voice of theHug. It keeps the pace of whisper but changes the tone and shakes.
Page taunt(Text words) {
    return say(std::move(words)).inTone(Tone::second).slow(3).shaking();
}

// Sets the frame and leaves the frame speed alone. The value is copied into the effect, so it can
// be built long before its page comes up.
Effect showsFrame(objGorlath::HugFrame shown) {
    return [=](Director& d) { d.each<objGorlath>([=](auto& him) { him.frame = shown; }); };
}

// Writes the next stage at once and leaves only the speaking for later. When the timer runs out,
// the key that asks for that stage already holds. The event stays at ambushed throughout, so the
// stage alone tells the four follow-up blocks apart.
Effect goesOnAfter(int frames, Ambush next) {
    return [=](Director& d) {
        d.each<objGorlath>([=](auto& him) {
            him.talk = next;
            him.setTimer(objGorlath::speak, frames);
        });
    };
}

// Takes no Director, since it touches nothing but the global direction. then accepts it like the
// other effects.
void turnRound() {
    global.dir = Facing::left;
}

// Two timers run from here. The wound timer is set to 120, and goesOnAfter, next on the same page,
// sets speak to 180, so the wound comes 60 frames before he talks again. The slow frame speed of
// 0.05 needs twenty steps to move on by one frame.
void stepIntoHisArms(Director& d) {
    d.player().alpha = 0; // The hug's own frames show her.
    d.each<objGorlath>([](auto& him) {
        him.frame = objGorlath::armsClosing;
        him.frameSpeed = 0.05;
        him.setTimer(objGorlath::wound, 120);
    });
}

// Resets the wound timer that stepIntoHisArms set, so this must run after it. The frame is stepped
// on from wherever the hug had got to, not set outright. She herself stays invisible, and the
// falling figure stands in for her until patchHerUp.
void dropHer(Director& d) {
    d.each<objGorlath>([](auto& him) {
        him.setTimer(objGorlath::wound, 0);
        him.frame += 1;
    });
    d.world().make<objCorvieFallAfterHug>(d.player().position());
}

// The reverse of dropHer: she is shown again and the falling figure is put away. Do both together,
// or there would be two of her, or none.
void patchHerUp(Director& d) {
    d.player().alpha = 1;
    d.world().deactivateAll<objCorvieFallAfterHug>();
    d.audio().play("sndHeal");
}

// She and he are given the same 8, so they keep level as they run. His speak timer of 40 ends the
// dash: at 8 a frame that is about 320 of ground before hidingPlace takes over.
void runForCover(Director& d) {
    d.player().march(Facing::right, 8);
    d.each<objGorlath>([](auto& him) {
        him.hspeed = 8;
        him.setTimer(objGorlath::speak, 40);
    });
}

// Ends the run from runForCover, turning both of them up towards the cactus. Her frame is held at
// 0 so that her legs do not go on walking while she stands and listens.
void stopAtTheCactus(Director& d) {
    global.dir = Facing::up;
    d.player().setSprite("spr_Corvie_3");
    d.player().holdFrame(0);
    d.each<objGorlath>([](auto& him) {
        him.stop();
        him.dir = Facing::up;
    });
}

// Placed at her position, so it has to come after stopAtTheCactus has settled where she stands.
void kickHer(Director& d) {
    d.world().make<objCorvieBeingKicked>(d.player().position());
}

// Used by both endings of advice, the full one and the short genocide one, so he is left in the
// same state either way.
void turnAway(Director& d) {
    d.each<objGorlath>([](auto& him) {
        him.talking = false;
        him.dir = Facing::down;
    });
}

// The fork of the whole scene. Hug leads to stage hugging after 180 frames, and Do not leads to
// refused after 90. On the genocide route the question itself is replaced by a handover, so she is
// never asked and the stage becomes ignored after 150. A new answer needs its own stage and a
// block keyed on it.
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

// She has not been turned on this route, as turnRound sits on the pages that follow an answer;
// hence his remark about her face. Like the other two outcomes, it starts the music and sets
// gorlathIntroduced.
Block hugIgnored() {
    return {
        .key = gorlathAt(StoryEvent::ambushed, ignored),
        .pages = {
            gorlath(GorlathFace::offhand, "WELL, KID?{15} WHAT'S\nTHE HOLD-UP?").then(showsFrame(objGorlath::lurking)),
            gorlath(GorlathFace::offhand, "NOBODY TEACH YOU TO BE\nNICE TO STRANGE BIRDS\nIN THE DARK?"),
            gorlath(GorlathFace::amused, "YOU COULD AT LEAST POINT\nYOUR FACE AT ME."),
            gorlath(GorlathFace::lazy, "..."),
            gorlath(GorlathFace::offhand, "EH.{15} LEAVE IT.").then(gorlathAtEase()).then(startMusic("musTheSmoker")),
            gorlath(GorlathFace::offhand, "THAT WAS A GOOD JOKE,\nAND YOU LET IT DIE\nOUT HERE."),
            chain().then(setEvent(StoryEvent::gorlathIntroduced)),
        }};
}

// Starts the music on its first page but does not put him at ease. The first page of introduction
// does that for this route.
Block hugRefused() {
    return {.key = gorlathAt(StoryEvent::ambushed, refused),
            .pages = {
                gorlath(GorlathFace::amused, "JUST AS WELL. THE RIBS\nNEEDED RESETTING. LAST\nONE CAME OUT IN SLICES.")
                    .then(gorlathPoses("sprGorlathCrackinBones", 0.15))
                    .then(startMusic("musTheSmoker")),
                gorlath(GorlathFace::offhand, "LUCKY DAY, KID.\nDON'T SPEND IT ALL\nIN ONE PLACE."),
                chain().then(setEvent(StoryEvent::gorlathIntroduced)),
            }};
}

// She is hidden all through these pages, and the hug's frames show her. dropHer comes before
// goesOnAfter, but they use different timers, wound and speak, so neither undoes the other.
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

// She stays invisible until patchHerUp on the sixth page. That has to happen before the chain into
// introduction, or she would walk into it unseen.
Block afterTheHug() {
    return {.key = gorlathAt(StoryEvent::ambushed, dropped),
            .pages = {
                gorlath(GorlathFace::lazy, "I RAN TO GET AHEAD OF\nYOU. RAN. ON THESE KNEES.\nWORTH EVERY STEP.")
                    .then(startMusic("musTheSmoker")),
                gorlath(GorlathFace::amused, "HAW. HAW. HAW.{15}\nYOUR FACE, KID. I WISH\nI COULD KEEP IT."),
                gorlath(GorlathFace::offhand, "SPRING-LOADED RIBS.\nTHEY RUST, BUT THEY\nNEVER GET OLD."),
                gorlath(GorlathFace::gleeful, "NOW,{15} WASN'T THAT\nF  U  N ?"),
                gorlath(GorlathFace::offhand, "OH, DRY UP.{15}\nI'LL PUT IT ALL BACK IN."),
                gorlath(GorlathFace::lazy, "THERE. GOOD AS USED.").then(patchHerUp).then(gorlathAtEase()),
                chain().then(setEvent(StoryEvent::gorlathIntroduced)),
            }};
}

// Where the three outcomes meet. The key names the event and no stage, so it does not matter which
// stage the ambush ended on. He looks left towards the spurs, then right, the way they are about
// to run.
Block introduction() {
    return {
        .key = gorlathAt(StoryEvent::gorlathIntroduced),
        .pages = {
            gorlath(GorlathFace::lazy, "SO.{15} SKIN, HAIR, PULSE.{15}\nTHAT MAKES YOU A HUMAN,\nDOESN'T IT?")
                .then(gorlathAtEase()),
            gorlath(GorlathFace::gleeful, "AND YOU WALKED HERE.\nON PURPOSE.\nOH, THAT'S RICH."),
            gorlath(GorlathFace::lazy, "NAME'S GORLATH.{15}\nUSED TO BE A HERON.\nSKELETON, THESE DAYS.")
                .then(announceTopic),
            gorlath(GorlathFace::lazy, "THE JOB IS, I FIND\nHUMANS, AND THEN I\nKILL THEM."),
            gorlath(GorlathFace::gleeful, "BUT{15} THAT'S JUST WAGES.{15}\nTORTURE IS WHERE MY\nHEART WOULD BE."),
            gorlath(GorlathFace::lazy, "NOW,{15} MY BROTHER ZOLT.\nHE'S MORE OF A..."),
            gorlath(GorlathFace::amused, "HARK.{15} SPURS.\nTHAT'LL BE HIM.").then(gorlathFaces(Facing::left)),
            gorlath(GorlathFace::lazy, "BETTER GET YOU OUT OF\nSIGHT. LEG IT, KID.").then(gorlathFaces(Facing::right)),
            handOver().then(runForCover).then(setEvent(StoryEvent::runningForCover)),
        }};
}

// Reached when the speak timer from runForCover runs out, with the event already at
// runningForCover. The first page must stop the two of them, as nothing else in this block does.
Block hidingPlace() {
    return {.key = gorlathAt(StoryEvent::runningForCover),
            .pages = {
                gorlath(GorlathFace::lazy, "QUICK,{15} GET BEHIND THAT{15}\n... UHH...").then(stopAtTheCactus),
                gorlath(GorlathFace::amused, "THAT INCONVENIENTLY\nSHAPED CACTUS.").wavy(),
                handOver().then(kickHer).then(setEvent(StoryEvent::zoltArrives)),
            }};
}

// onGenocide takes either bare words or a whole page. Bare words, as on the third page, bring no
// face of their own; a whole page is used where the face must change too, as from lazy to cold at
// the end.
Block apology() {
    return {
        .key = gorlathAt(StoryEvent::zoltWalkedOff),
        .pages = {
            gorlath(GorlathFace::lazy, "SORRY ABOUT THE HINT.\nIT SLIPPED OUT.\nNO LIPS, YOU SEE.")
                .then([](Director& d) { d.player().gameplayOnly = true; }),
            gorlath(GorlathFace::amused, "NOT THAT YOU STOOD A\nCHANCE. THAT CACTUS\nCOULDN'T HIDE A RAKE.")
                .onGenocide(gorlath(GorlathFace::offhand, "NO HARM DONE. HE LOOKED\nRIGHT AT YOU AND SAW\nNOBODY.")),
            gorlath(GorlathFace::lazy, "DON'T FRET, THOUGH.").onGenocide("CAN'T SAY I BLAME HIM."),
            gorlath(GorlathFace::offhand, "YOU BOUNCE WELL.\nTHAT'S MOST OF WHAT\nHIS PUZZLES ASK.")
                .onGenocide(gorlath(GorlathFace::cold, "I'M LOOKING RIGHT AT YOU,\nAND I DON'T SEE\nA HUMAN EITHER.")),
            close(40).then(setEvent(StoryEvent::brothersMet)).then(gorlathWalksOn(6)).then(create("objMusicControl")),
        }};
}

// Closes like apology, with the same 40 and the same walk at 6, but here the area theme is resumed
// instead of a music control being created. It moves the story from quizOver to guardAhead.
Block verdict() {
    return {.key = gorlathAt(StoryEvent::quizOver),
            .pages = {
                gorlath(GorlathFace::amused, "HAW.").onGenocide("HUH. WELL."),
                gorlath(GorlathFace::drawling, "NICE WORK,{15} HUMAN.\nI SLEPT THROUGH ALL\nTHE BEST PARTS.")
                    .onGenocide(gorlath(GorlathFace::cold,
                                        "TWO ANSWERS,{15} AND YOU\nCOULDN'T PICK ONE. YOU\nREALLY ARE A MORON.")),
                close(40).then(setEvent(StoryEvent::guardAhead)).then(gorlathWalksOn(6)).then(resumeAreaTheme),
            }};
}

/// Each colour's name is written in the other one, and the advice goes with the ink. He means well, possibly.
Block advice() {
    // She must come within 90 of him. No event is set at the end, so the key goes on holding while
    // she stays near. On the genocide route the second page is already the closing one, so she
    // gets a single word and none of the advice.
    return {.key = [](Director& d) { return global.event == StoryEvent::guardFought && d.playerNear<objGorlath>(90); },
            .pages = {
                gorlath(GorlathFace::winking, "C'MERE. ONE FREE TIP.\nTHE SECOND COSTS\nA FINGER.")
                    .onGenocide(gorlath(GorlathFace::amused, "EVENING.")),
                gorlath(GorlathFace::lazy, "ATTACKS COME IN ALL\nSORTS, OUT HERE.").onGenocide(close(4).then(turnAway)),
                gorlath(GorlathFace::lazy, "SAY YOU SEE AN {teal}ORANGE{/}\nONE COMING AT YOU."),
                gorlath(GorlathFace::lazy, "WHAT YOU DO IS, YOU\n{teal}STAY STILL{/}."),
                gorlath(GorlathFace::lazy, "BUT NOW SUPPOSE IT'S\nA {orange}BLUE{/} ONE."),
                gorlath(GorlathFace::lazy, "THEN, WHATEVER HAPPENS,\n{orange}KEEP MOVING{/}."),
                gorlath(GorlathFace::amused, "HOPE THAT'S USEFUL.\nI'LL HEAR ABOUT IT\nEITHER WAY."),
                close(4).then(turnAway),
            }};
}

} // namespace

// The first five share the event ambushed and differ by stage. The rest have an event each, so
// their keys do not overlap. An event renamed or skipped in one block leaves the next one waiting.
Script meetingGorlath() {
    return {voiceInTheDark(), hugIgnored(),  hugRefused(), theHug(),  afterTheHug(),
            introduction(),   hidingPlace(), apology(),    verdict(), advice()};
}

} // namespace corvie::scenes
