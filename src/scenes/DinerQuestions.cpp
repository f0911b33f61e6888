// Gorlath's answers at the diner's table: the only time that anybody tells her what happened down here.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "world/karnox/Diner.h"

namespace corvie::scenes {
namespace {

using Theme = objGorlathAnswers::Theme;

/// These pages, and then back to the list of questions.
Block answerTo(Theme theme, std::vector<Page> pages) {
    pages.push_back(waitForAnswer().then(tell(&objGorlathAnswers::answered)));
    const auto asked = [theme](Director& d) {
        const auto* questions = d.world().first<objGorlathAnswers>();
        return gorlathAt(StoryEvent::questions)(d) && questions && questions->theme == theme;
    };
    return {.key = asked, .pages = std::move(pages)};
}

std::vector<Page> himself() {
    return {
        gorlath(4, "ME? NOT MUCH TO TELL.\nYOU CAN SEE RIGHT\nTHROUGH MOST OF IT."),
        gorlath(0, "NAME'S GORLATH.{15}\nI'M A SKELETON."),
        gorlath(0, "I FIND HUMANS AND I KILL\nTHEM. IT'S MOSTLY\nOUTDOOR WORK."),
        gorlath(18, "BUT...{15} I GUESS YOU'D\nPICKED UP ON THAT."),
    };
}

std::vector<Page> hisBrother() {
    return {
        gorlath(0, "MY BROTHER. CAPTAIN OF\nTHE ROYAL GUARD."),
        gorlath(4, "PROUD AS ANYTHING,{15} FOR\nITS ONLY MEMBER. HE\nCALLS THE ROLL DAILY."),
        gorlath(4, "AND HE WILL NOT SHUT UP\nABOUT HIS SPECIAL\nATTACK."),
        gorlath(16, "SO WATCH YOURSELF.{15} EVEN\nI DON'T KNOW WHAT HE'S\nGOT UNDER THAT TARP."),
        gorlath(0, "HE WASN'T ALWAYS ALL\nSPURS AND SHOUTING,\nY'KNOW."),
        gorlath(4, "IT'S,{15} UHH,{15} COMPLICATED."),
        gorlath(0, "TRUTH IS,{15} HE'S FUNNY.{15}\nAND KIND. HE USED TO\nCARRY BEETLES OUTSIDE."),
        gorlath(0, "IT'S JUST THAT, SINCE..."),
        gorlath(16, "..."),
        gorlath(18, "WELL.{15} THAT'S A DIFFERENT\nQUESTION."),
    };
}

std::vector<Page> theKing() {
    return {
        gorlath(0, "OLD KING HARTMOOR.{15}\nMAN,{15} WHAT A FELLA."),
        gorlath(0, "POLITEST MAN I EVER MET.\nI USED TO DROP BY THE\nPALACE TO TRY OUT MY"),
        gorlath(0, "KNOCK-KNOCK JOKES. HE'D\nGET UP AND GO TO THE\nDOOR. EVERY TIME."),
        gorlath(16, "HIS FAMILY WENT TO\nPIECES,{15} SO HE HUNG UP\nTHE CROWN"),
        gorlath(18, "AND WENT OFF{15}\nTO LIVE WHERE NOBODY\nWOULD BOW AT HIM."),
        gorlath(4, "BUT LATELY,{15} WHEN MOTHER\nMAUBRY DIED,{15} HE CAME\nBACK TO THE THRONE."),
        gorlath(0, "NO HUMAN TO BE HARMED,{15}\nHE SAID. I LIKED THAT\nLAW. IT MEANT NAPS."),
        gorlath(18, "IT DIDN'T FILL PLATES,{15}\nSO THE ROYAL SCIENTIST\nTOOK HIS CHAIR."),
        gorlath(16, "THAT BROKE HIM,{15} AND HE\nWALKED ALL THE WAY BACK\nTO THE RE-RUINED HOME."),
        gorlath(18, "HAVEN'T SEEN HIM SINCE.\nTHE JOKES ARE PILING UP."),
        gorlath(16, "POOR OLD STAG.{15}\nWONDER HOW HE'S KEEPING."),
    };
}

std::vector<Page> theIncident() {
    return {
        gorlath(16, "IT WAS A TUESDAY,{15} AND\nTHE WORLD ENDED."),
        gorlath(18, "SOMEBODY OPENED A\nCORRIDOR IN THE {yellow}BRAIN{/}.\nIT WAS FULL OF BUGS."),
        gorlath(4, "THEY LOOKED HARMLESS,{15}\nTILL THE LAB RAN SOME\nTESTS. AND RAN."),
        gorlath(18, "THEY'D BEEN MADE. ONE\nBIG MACHINE, FOR EATING\nFLESH AND NOT DYING."),
        gorlath(18, "NOTHING TOOK.{15} NOT MAGIC,{15}\nNOT HAMMER DAMAGE,{15}\nNOT WATER."),
        gorlath(4, "THEN{15} THEY GOT TO THE\nCORE OF THE BRAIN,{15}\nAND THEY CLEANED IT OUT."),
        gorlath(18, "SO, NO MORE BREAD. NO\nFRESH AIR. THAT BREATH\nYOU TOOK WAS SECONDHAND."),
        gorlath(16, "WE FIGURED THAT WAS US,\nDONE AND DUSTED,{15}\nBUT THEN"),
        gorlath(18, "SOMEBODY DROPPED A LAMP.\nTURNS OUT THEY CAN'T\nABIDE FIRE."),
        gorlath(18, "DOESN'T HURT THEM,{15} BUT\nIT HOLDS THEM OFF.\nOR{15} SPOOKS THEM, ANYWAY."),
        gorlath(16, "ONLY A FEW OF US COULD\nMAKE FIRE. SO THOSE FEW\nWENT IN."),
        gorlath(0, "ANYHOW.{15} THAT'S ANOTHER\nSTORY. NOT A SUPPER ONE."),
    };
}

std::vector<Page> theFood() {
    return {
        gorlath(2, "NO BRAIN, NO MAGIC FOOD,{15}\nSO WE HAD TO COME UP\nWITH SOMETHING"),
        gorlath(4, "DIFFERENT.{15} YOUR KIND OF\nFOOD. THE KIND THAT GOES\nALL THE WAY THROUGH."),
        gorlath(2, "HAD NO INGREDIENTS,{15} SO\nWE USED WHATEVER HELD\nSTILL."),
        gorlath(18, "WHO KNEW YOU COULD MAKE\nA HOT DOG OUT OF CACTUS?"),
        gorlath(16, "IT AIN'T PERFECT,{15} BUT\nIT SURE BEATS"),
        gorlath(18, "CANNIBALISM."),
        gorlath(16, "I DON'T HOLD WITH IT.{15}\nBUT THERE'S MONSTERS\nTHAT HAVE STARTED EATING"),
        gorlath(16, "THE NEIGHBOURS."),
        gorlath(18, "WE DIE ODD, THESE DAYS.{15}\nA BLOW STILL LEAVES DUST.\nHUNGER LEAVES LEFTOVERS."),
        gorlath(16, "..."),
    };
}

std::vector<Page> theToxins() {
    return {
        gorlath(0, "KARNOX WASN'T ALWAYS A\nPOISON SANDPIT. WE HAD\nA REGATTA."),
        gorlath(4, "AFTER THE INCIDENT,{15} THE\nWELLS CAME UP FULL OF\nSOMETHING GREEN."),
        gorlath(2, "SMELLED A BIT FUNNY.{15}\nLOOKED FINE FOR A SWIM."),
        gorlath(18, "IT'LL MELT A MONSTER\nBEFORE HE'S DONE SAYING\nHOW WARM IT IS."),
        gorlath(16, "NOBODY MUCH CARED,{15} SO\nTHERE'S NO FENCES.\nFEWER MOUTHS, SEE."),
        gorlath(18, "WHERE'S IT COME FROM?\nNOBODY KNOWS{15}.\nTHERE'S ONLY THEORIES."),
        gorlath(16, "AND THE ONE THAT GOES\nDOWN BEST IN HERE IS"),
        gorlath(18, "IT'S THE BRAIN.\nGOING OFF."),
    };
}

std::vector<Page> theQueen() {
    return {
        gorlath(4, "JOVRIN.{15} ROYAL SCIENTIST,\nEX-HEAD OF THE GUARD,{15}\nAND NOW OUR QUEEN."),
        gorlath(18, "FOLKS CALL HER THE\nFORCED DICTATOR."),
        gorlath(4, "FORCED BY WHO, I STILL\nCOULDN'T SAY.{15} IT'S JUST\nWHAT I HEARD."),
        gorlath(18, "I NEVER KNEW HER WELL,{15}\nIT'S JUST..."),
        gorlath(16, "WELL.{15} I HAD HER DOWN\nAS A FRIEND.{15}\nTHAT'S ALL."),
    };
}

} // namespace

Script dinerQuestions() {
    return {
        answerTo(Theme::you, himself()),     answerTo(Theme::zolt, hisBrother()),
        answerTo(Theme::borval, theKing()),  answerTo(Theme::incident, theIncident()),
        answerTo(Theme::food, theFood()),    answerTo(Theme::toxins, theToxins()),
        answerTo(Theme::jovrin, theQueen()),
    };
}

} // namespace corvie::scenes
