// Gorlath meets her at the town's gate and takes her to the diner, where he has a word with her passenger.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/Fades.h"
#include "world/karnox/Diner.h"

namespace corvie::scenes {
namespace {

// Plays the supper with Gorlath as a chain of blocks, each keyed through gorlathAt on one story
// event. Most blocks end by setting the event that the next one waits for, so global progress, not
// the order in the script, decides what is said. Two links are left to objects instead: the walk
// to the table and the round of questions. Between lines, small effects turn her, move him or
// start the fade.
constexpr double stride = 6;

// Both arguments are copied into the effect, which runs long after the script has been built. Y
// grows downwards, so Facing::down goes with {0, 5} and Facing::up with {0, -stride}. Facing and
// velocity are separate, so the pair must be kept in agreement by the caller. An empty velocity,
// as in goodbye(), turns him without sending him anywhere.
Effect gorlathWalks(Facing facing, Point velocity) {
    return [=](Director& d) {
        d.each<objGorlath>([&](auto& him) {
            him.defaultt = true;
            him.walk(facing, velocity);
        });
    };
}

// Her direction lives in global.dir, so this effect needs no Director; an Effect may be made from
// a callable with or without one.
Effect sheFaces(Facing facing) {
    return [=] { global.dir = facing; };
}

// The handover turns her to the right, sends him down at 5 and sets supperOffered. That event ends
// this block's claim on the conversation and gives it to invitation().
Block greeting() {
    return {.key = gorlathAt(StoryEvent::townGreeting),
            .pages = {
                gorlath(GorlathFace::atEase, "EVENING, BOOTS.").then(gorlathPoses("sprGorlathSmokingEyes", 0.1)),
                gorlath(GorlathFace::atEase, "ONE ROAD INTO TOWN, AND\nHERE YOU ARE ON IT. HOW\nCONVENIENT."),
                handOver()
                    .then(sheFaces(Facing::right))
                    .then(gorlathWalks(Facing::down, {0, 5}))
                    .then(setEvent(StoryEvent::supperOffered)),
            }};
}

// A plain function with the signature of an effect, so invitation() can pass it straight to
// then(). The outro is placed at the centre of the view, wherever the view happens to be at that
// moment.
void fadeToTheDiner(Director& d) {
    d.world().make<objRoomOutro>(d.viewCentre());
}

// The event is set to toTheDiner ahead of the fade, so the story has already moved on when the
// outro is made and arrival() is the block that matches next.
Block invitation() {
    return {
        .key = gorlathAt(StoryEvent::supperOffered),
        .pages = {
            gorlath(GorlathFace::amused, "ALL THAT DESERT,{15} AND WE\nNEVER GOT CLOSE. NOT\nCOUNTING THE RIBS."),
            gorlath(GorlathFace::sombre, "SO I GOT TO THINKING..."),
            gorlath(GorlathFace::lazy, "SUPPER. YOU AND ME, AT\nSPINDRA'S. YOU'D BE ON\nA CHAIR, NOT A PLATE."),
            gorlath(GorlathFace::offhand, "Y'KNOW.{15} GET TO SEE WHAT\nTHE OTHER ONE'S MADE OF.\nFROM THE OUTSIDE."),
            gorlath(GorlathFace::lazy, "WE SIT, WE AIR OUR\nTROUBLES. MINE GET\nPLENTY OF AIR AS IT IS."),
            gorlath(GorlathFace::amused, "C'MON.").then(gorlathFaces(Facing::up)),
            handOver().then(sheFaces(Facing::up)).then(setEvent(StoryEvent::toTheDiner)).then(fadeToTheDiner),
        }};
}

// Her facing is set on every frame of the second page, so it holds for as long as the page is up,
// where then() would set it once. At the handover he walks up with {0, -6} and she marches up at
// 6; sharing stride keeps the gap between them constant. No event is set here: walkHerToTheTable
// is given the rest, and the next block waits for atTheTable.
Block arrival() {
    return {
        .key = gorlathAt(StoryEvent::toTheDiner),
        .pages = {
            gorlath(GorlathFace::offhand, "HERE WE ARE. DON'T LEAN\nON THE CURTAINS. YOU\nWON'T GET OFF AGAIN."),
            gorlath(GorlathFace::lazy, "EVENING, ALL.{15}\nI BROUGHT A FRIEND.").everyFrame(sheFaces(Facing::up)),
            gorlath(GorlathFace::sombre, "SHE'S A HUMAN,{15} SO IF I\nSEE ANYBODY SO MUCH AS\nREACH FOR THE SALT..."),
            gorlath(GorlathFace::cold, "WELL. YOU ALL REMEMBER\nWHO USED TO SIT BY\nTHE WINDOW."),
            gorlath(GorlathFace::amused, "LET'S GRAB A TABLE.").then(gorlathFaces(Facing::left)),
            handOver()
                .then(gorlathWalks(Facing::up, {0, -stride}))
                .then([](Director& d) { d.player().march(Facing::up, stride); })
                .then(tell(&objGorlath::walkHerToTheTable)),
        }};
}

// The last page waits for an answer, sets the event to questions and creates objGorlathAnswers to
// run the exchange. No block here is keyed on questions, so the script stays quiet until the event
// becomes questionsDone and hisTurn() can speak.
Block atTheTable() {
    return {.key = gorlathAt(StoryEvent::atTheTable),
            .pages = {
                gorlath(GorlathFace::amused, "NICE PLACE,{15} AIN'T IT?\nHARDLY ANY FLIES."),
                gorlath(GorlathFace::lazy, "I COME HERE EVERY NIGHT,\nAFTER A LONG DAY OF\nSTANDING NEAR MY JOB."),
                gorlath(GorlathFace::sombre, "TAKES THE EDGE OFF, WHEN\nMY LIFE HITS A ROUGH\nPATCH."),
                gorlath(GorlathFace::offhand, "OR...{15} ANYBODY'S LIFE.\nIT'S ALL THE ONE PATCH."),
                gorlath(GorlathFace::sombre,
                        "YOU'VE SEEN THE RIBS ON\nFOLKS,{15} SO YOU KNOW. IT'S\nBEEN A HARD FEW YEARS."),
                gorlath(GorlathFace::frank, "AND I BET NOBODY STOPPED\nDROOLING LONG ENOUGH TO\nTELL YOU WHY."),
                gorlath(GorlathFace::sombre,
                        "YOU'LL DIG IT UP ANYHOW,{15}\nYOU'RE THE TYPE. I WON'T\nSTAND ON THE SHOVEL."),
                gorlath(GorlathFace::frank, "SO YOU GET ONE GO.{15}\nONCE I'M OFF THIS CHAIR,\nI NEVER HEARD OF IT."),
                waitForAnswer().then(setEvent(StoryEvent::questions)).then(create("objGorlathAnswers")),
            }};
}

// He still addresses her here. leanIn and the event gorlathLeansIn go together, since warning() is
// written for the moment when he is bent towards her passenger.
Block hisTurn() {
    return {.key = gorlathAt(StoryEvent::questionsDone),
            .pages = {
                gorlath(GorlathFace::offhand, "WELL,{15} IF THAT'S THE LOT..."),
                gorlath(GorlathFace::sombre, "I GOT SOMETHING TO SAY\nMYSELF. SIT STILL, KID.\nIT AIN'T FOR YOU."),
                handOver().then(tell(&objGorlath::leanIn)).then(setEvent(StoryEvent::gorlathLeansIn)),
            }};
}

// The pages switch between two speakers, and popIn() marks the first page after each switch:
// Gorlath to Zib, Zib to Gorlath, and back to Zib for the last line. A page inserted at a switch
// has to take the mark over. The handover starts him walking down, sets a timer of 10 on speak and
// moves the event to zibWarned. The walk is not ended here; goodbye() carries the empty velocity
// that replaces it.
Block warning() {
    return {.key = gorlathAt(StoryEvent::gorlathLeansIn),
            .pages = {
                gorlath(GorlathFace::cold, "ZIB.{21}\nI KNOW YOU'RE IN THERE.\nI CAN SMELL THE SACKING."),
                gorlath(GorlathFace::cold, "SO,{15} FOUND YOURSELF A NEW\nPAIR OF LEGS TO STEER?"),
                gorlath(GorlathFace::cold, "TAKE YOUR THREADS OUT\nOF THE KID."),
                gorlath(GorlathFace::cold, "YOU KNOW IT WON'T WORK.\nIT NEVER HAS."),
                zib(ZibFace::chirpy, "* HeLLo, hELLo, bOnEHeaD!\n* StiLL nO mEAt oN yOu?").popIn(),
                zib(ZibFace::delighted, "* My, you do seem sure that\n  she'll make it!"),
                zib(ZibFace::chirpy, "* Or is that a rattle I\n  hear? Has she scared you\n  at last?"),
                gorlath(GorlathFace::cold, "I'VE NEVER BEEN SCARED\nOF LAUNDRY.").popIn(),
                gorlath(GorlathFace::cold, "THIS IS JUST ADVICE. THE\nFRIENDLY KIND. I KEEP\nTHE OTHER KIND AT HOME."),
                gorlath(GorlathFace::cold, "LET GO, WHILE YOU'VE\nSTILL GOT HANDS TO\nDO IT WITH."),
                gorlath(GorlathFace::cold, "ALL SHE EVER DID TO YOU\nWAS PICK YOU UP."),
                gorlath(GorlathFace::wrathful, "YOU'VE SEEN WHAT I CAN\nDO TO A SEAM."),
                gorlath(GorlathFace::wrathful, "SO, RAG, DO NOT{15}\nPISS.{15} ME.{15} OFF.").shaking(),
                zib(ZibFace::downcast, "* ...").popIn(),
                handOver()
                    .then(gorlathWalks(Facing::down, {0, stride}))
                    .then(startTimer<objGorlath>(objGorlath::speak, 10))
                    .then(setEvent(StoryEvent::zibWarned))
                    .then(playSound("sndClick")),
            }};
}

// The first page gives him an empty velocity, which ends the downward walk begun in warning(), and
// turns the two to face each other: he has gone below her, so he looks up and she looks down. At
// the end he walks right at 6 while leaveTheTable is told to him. No block here waits for
// supperOver, so that event closes the scene.
Block goodbye() {
    return {.key = gorlathAt(StoryEvent::zibWarned),
            .pages = {
                gorlath(GorlathFace::lazy, "WELL!{21} THAT WAS LOVELY.")
                    .then(gorlathWalks(Facing::up, {}))
                    .then(sheFaces(Facing::down)),
                gorlath(GorlathFace::amused, "WE SHOULD DO THIS MORE\nOFTEN. NEXT TIME WE\nMIGHT EVEN ORDER."),
                gorlath(GorlathFace::lazy, "SEE YA AROUND, BOOTS."),
                handOver()
                    .then(gorlathWalks(Facing::right, {stride, 0}))
                    .then(tell(&objGorlath::leaveTheTable))
                    .then(setEvent(StoryEvent::supperOver)),
            }};
}

} // namespace

// The list follows the order of the story, but the events do the selecting. A new block between
// two others needs its own event: the earlier block must set it and the new one must set the event
// that the later one is keyed on.
Script gorlathInTown() {
    return {greeting(), invitation(), arrival(), atTheTable(), hisTurn(), warning(), goodbye()};
}

} // namespace corvie::scenes
