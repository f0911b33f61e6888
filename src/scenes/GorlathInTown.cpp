// Gorlath meets her at the town's gate and takes her to the diner, where he has a word with her passenger.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "state/Fades.h"
#include "world/karnox/Diner.h"

namespace corvie::scenes {
namespace {

constexpr double stride = 6;

Effect gorlathWalks(Facing facing, Point velocity) {
    return [=](Director& d) {
        d.each<objGorlath>([&](auto& him) {
            him.defaultt = true;
            him.walk(facing, velocity);
        });
    };
}

Effect sheFaces(Facing facing) {
    return [=] { global.dir = facing; };
}

Block greeting() {
    return {.key = gorlathAt(StoryEvent::townGreeting),
            .pages = {
                gorlath(14, "EVENING, BOOTS.").then(gorlathPoses("sprGorlathSmokingEyes", 0.1)),
                gorlath(14, "ONE ROAD INTO TOWN, AND\nHERE YOU ARE ON IT. HOW\nCONVENIENT."),
                handOver()
                    .then(sheFaces(Facing::right))
                    .then(gorlathWalks(Facing::down, {0, 5}))
                    .then(setEvent(StoryEvent::supperOffered)),
            }};
}

void fadeToTheDiner(Director& d) {
    d.world().make<objRoomOutro>(d.viewCentre());
}

Block invitation() {
    return {.key = gorlathAt(StoryEvent::supperOffered),
            .pages = {
                gorlath(2, "ALL THAT DESERT,{15} AND WE\nNEVER GOT CLOSE. NOT\nCOUNTING THE RIBS."),
                gorlath(16, "SO I GOT TO THINKING..."),
                gorlath(0, "SUPPER. YOU AND ME, AT\nSPINDRA'S. YOU'D BE ON\nA CHAIR, NOT A PLATE."),
                gorlath(4, "Y'KNOW.{15} GET TO SEE WHAT\nTHE OTHER ONE'S MADE OF.\nFROM THE OUTSIDE."),
                gorlath(0, "WE SIT, WE AIR OUR\nTROUBLES. MINE GET\nPLENTY OF AIR AS IT IS."),
                gorlath(2, "C'MON.").then(gorlathFaces(Facing::up)),
                handOver().then(sheFaces(Facing::up)).then(setEvent(StoryEvent::toTheDiner)).then(fadeToTheDiner),
            }};
}

Block arrival() {
    return {.key = gorlathAt(StoryEvent::toTheDiner),
            .pages = {
                gorlath(4, "HERE WE ARE. DON'T LEAN\nON THE CURTAINS. YOU\nWON'T GET OFF AGAIN."),
                gorlath(0, "EVENING, ALL.{15}\nI BROUGHT A FRIEND.").everyFrame(sheFaces(Facing::up)),
                gorlath(16, "SHE'S A HUMAN,{15} SO IF I\nSEE ANYBODY SO MUCH AS\nREACH FOR THE SALT..."),
                gorlath(8, "WELL. YOU ALL REMEMBER\nWHO USED TO SIT BY\nTHE WINDOW."),
                gorlath(2, "LET'S GRAB A TABLE.").then(gorlathFaces(Facing::left)),
                handOver()
                    .then(gorlathWalks(Facing::up, {0, -stride}))
                    .then([](Director& d) { d.player().march(Facing::up, stride); })
                    .then(startTimer<objGorlath>(objGorlath::turnToTable, 35)),
            }};
}

Block atTheTable() {
    return {.key = gorlathAt(StoryEvent::atTheTable),
            .pages = {
                gorlath(2, "NICE PLACE,{15} AIN'T IT?\nHARDLY ANY FLIES."),
                gorlath(0, "I COME HERE EVERY NIGHT,\nAFTER A LONG DAY OF\nSTANDING NEAR MY JOB."),
                gorlath(16, "TAKES THE EDGE OFF, WHEN\nMY LIFE HITS A ROUGH\nPATCH."),
                gorlath(4, "OR...{15} ANYBODY'S LIFE.\nIT'S ALL THE ONE PATCH."),
                gorlath(16, "YOU'VE SEEN THE RIBS ON\nFOLKS,{15} SO YOU KNOW. IT'S\nBEEN A HARD FEW YEARS."),
                gorlath(18, "AND I BET NOBODY STOPPED\nDROOLING LONG ENOUGH TO\nTELL YOU WHY."),
                gorlath(16, "YOU'LL DIG IT UP ANYHOW,{15}\nYOU'RE THE TYPE. I WON'T\nSTAND ON THE SHOVEL."),
                gorlath(18, "SO YOU GET ONE GO.{15}\nONCE I'M OFF THIS CHAIR,\nI NEVER HEARD OF IT."),
                waitForAnswer().then(setEvent(StoryEvent::questions)).then(create("objGorlathAnswers")),
            }};
}

Block hisTurn() {
    return {
        .key = gorlathAt(StoryEvent::questionsDone),
        .pages = {
            gorlath(4, "WELL,{15} IF THAT'S THE LOT..."),
            gorlath(16, "I GOT SOMETHING TO SAY\nMYSELF. SIT STILL, KID.\nIT AIN'T FOR YOU."),
            handOver().then(startTimer<objGorlath>(objGorlath::leanIn, 40)).then(setEvent(StoryEvent::gorlathLeansIn)),
        }};
}

Block warning() {
    return {.key = gorlathAt(StoryEvent::gorlathLeansIn),
            .pages = {
                gorlath(8, "ZIB.{21}\nI KNOW YOU'RE IN THERE.\nI CAN SMELL THE SACKING."),
                gorlath(8, "SO,{15} FOUND YOURSELF A NEW\nPAIR OF LEGS TO STEER?"),
                gorlath(8, "TAKE YOUR THREADS OUT\nOF THE KID."),
                gorlath(8, "YOU KNOW IT WON'T WORK.\nIT NEVER HAS."),
                zib(0, "* HeLLo, hELLo, bOnEHeaD!\n* StiLL nO mEAt oN yOu?").popIn(),
                zib(1, "* My, you do seem sure that\n  she'll make it!"),
                zib(0, "* Or is that a rattle I\n  hear? Has she scared you\n  at last?"),
                gorlath(8, "I'VE NEVER BEEN SCARED\nOF LAUNDRY.").popIn(),
                gorlath(8, "THIS IS JUST ADVICE. THE\nFRIENDLY KIND. I KEEP\nTHE OTHER KIND AT HOME."),
                gorlath(8, "LET GO, WHILE YOU'VE\nSTILL GOT HANDS TO\nDO IT WITH."),
                gorlath(8, "ALL SHE EVER DID TO YOU\nWAS PICK YOU UP."),
                gorlath(20, "YOU'VE SEEN WHAT I CAN\nDO TO A SEAM."),
                gorlath(20, "SO, RAG, DO NOT{15}\nPISS.{15} ME.{15} OFF.").shaking(),
                zib(4, "* ...").popIn(),
                handOver()
                    .then(gorlathWalks(Facing::down, {0, stride}))
                    .then(startTimer<objGorlath>(objGorlath::speak, 10))
                    .then(setEvent(StoryEvent::zibWarned))
                    .then(playSound("sndClick")),
            }};
}

Block goodbye() {
    return {
        .key = gorlathAt(StoryEvent::zibWarned),
        .pages = {
            gorlath(0, "WELL!{21} THAT WAS LOVELY.").then(gorlathWalks(Facing::up, {})).then(sheFaces(Facing::down)),
            gorlath(2, "WE SHOULD DO THIS MORE\nOFTEN. NEXT TIME WE\nMIGHT EVEN ORDER."),
            gorlath(0, "SEE YA AROUND, BOOTS."),
            handOver()
                .then(gorlathWalks(Facing::right, {stride, 0}))
                .then(startTimer<objGorlath>(objGorlath::leaveTable, 5))
                .then(setEvent(StoryEvent::supperOver)),
        }};
}

} // namespace

Script gorlathInTown() {
    return {greeting(), invitation(), arrival(), atTheTable(), hisTurn(), warning(), goodbye()};
}

} // namespace corvie::scenes
