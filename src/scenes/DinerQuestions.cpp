// Gorlath's answers at the diner's table: the only time that anybody tells her what happened down here.

#include "scenes/Brothers.h"
#include "scenes/Scenes.h"
#include "world/karnox/Diner.h"

namespace corvie::scenes {
namespace {

using Theme = objGorlathAnswers::Theme;

/// These pages, and then back to the list of questions.
Block answerTo(Theme theme, std::vector<Page> pages) {
    // Each answer gets this page at its end, so the lists below hold speech alone: the four pages
    // of himself() become five. An answer built without answerTo() would not report back to
    // objGorlathAnswers. The vector is taken by value, so the caller's own list is not touched.
    pages.push_back(waitForAnswer().then(tell(&objGorlathAnswers::answered)));
    // The theme is copied into the condition, which is tested long after answerTo() has returned.
    const auto asked = [theme](Director& d) {
        const auto* questions = d.world().first<objGorlathAnswers>();
        // Gorlath is asked for without a talk, so any value of his will do. The questions object
        // may be missing, and the null test has to come before its theme is read. As the theme
        // must match exactly, a block stays shut while another question is being answered.
        return gorlathAt(StoryEvent::questions)(d) && questions && questions->theme == theme;
    };
    return {.key = asked, .pages = std::move(pages)};
}

// The lines are broken by hand, and no page in these answers has more than three. A longer thought
// goes on a further page, which also lets the face change between the two.
std::vector<Page> himself() {
    return {
        gorlath(GorlathFace::offhand, "ME? NOT MUCH TO TELL.\nYOU CAN SEE RIGHT\nTHROUGH MOST OF IT."),
        gorlath(GorlathFace::lazy, "NAME'S GORLATH.{15}\nI'M A SKELETON."),
        gorlath(GorlathFace::lazy, "I FIND HUMANS AND I KILL\nTHEM. IT'S MOSTLY\nOUTDOOR WORK."),
        gorlath(GorlathFace::frank, "BUT...{15} I GUESS YOU'D\nPICKED UP ON THAT."),
    };
}

// Closes by pointing to "a different question", which works because answerTo() brings her back to
// the list instead of ending the talk. theIncident() holds what he holds back here.
std::vector<Page> hisBrother() {
    return {
        gorlath(GorlathFace::lazy, "MY BROTHER. CAPTAIN OF\nTHE ROYAL GUARD."),
        gorlath(GorlathFace::offhand, "PROUD AS ANYTHING,{15} FOR\nITS ONLY MEMBER. HE\nCALLS THE ROLL DAILY."),
        gorlath(GorlathFace::offhand, "AND HE WILL NOT SHUT UP\nABOUT HIS SPECIAL\nATTACK."),
        gorlath(GorlathFace::sombre, "SO WATCH YOURSELF.{15} EVEN\nI DON'T KNOW WHAT HE'S\nGOT UNDER THAT TARP."),
        gorlath(GorlathFace::lazy, "HE WASN'T ALWAYS ALL\nSPURS AND SHOUTING,\nY'KNOW."),
        gorlath(GorlathFace::offhand, "IT'S,{15} UHH,{15} COMPLICATED."),
        gorlath(GorlathFace::lazy, "TRUTH IS,{15} HE'S FUNNY.{15}\nAND KIND. HE USED TO\nCARRY BEETLES OUTSIDE."),
        gorlath(GorlathFace::lazy, "IT'S JUST THAT, SINCE..."),
        gorlath(GorlathFace::sombre, "..."),
        gorlath(GorlathFace::frank, "WELL.{15} THAT'S A DIFFERENT\nQUESTION."),
    };
}

// Two sentences run over a page break: page 2 stops at "TRY OUT MY" and page 3 goes on with the
// jokes, and pages 4 and 5 share the crown in the same way. Neither pair can be parted or
// reordered, and a page put between them would cut the sentence in two.
std::vector<Page> theKing() {
    return {
        gorlath(GorlathFace::lazy, "OLD KING HARTMOOR.{15}\nMAN,{15} WHAT A FELLA."),
        gorlath(GorlathFace::lazy, "POLITEST MAN I EVER MET.\nI USED TO DROP BY THE\nPALACE TO TRY OUT MY"),
        gorlath(GorlathFace::lazy, "KNOCK-KNOCK JOKES. HE'D\nGET UP AND GO TO THE\nDOOR. EVERY TIME."),
        gorlath(GorlathFace::sombre, "HIS FAMILY WENT TO\nPIECES,{15} SO HE HUNG UP\nTHE CROWN"),
        gorlath(GorlathFace::frank, "AND WENT OFF{15}\nTO LIVE WHERE NOBODY\nWOULD BOW AT HIM."),
        gorlath(GorlathFace::offhand, "BUT LATELY,{15} WHEN MOTHER\nMAUBRY DIED,{15} HE CAME\nBACK TO THE THRONE."),
        gorlath(GorlathFace::lazy, "NO HUMAN TO BE HARMED,{15}\nHE SAID. I LIKED THAT\nLAW. IT MEANT NAPS."),
        gorlath(GorlathFace::frank, "IT DIDN'T FILL PLATES,{15}\nSO THE ROYAL SCIENTIST\nTOOK HIS CHAIR."),
        gorlath(GorlathFace::sombre, "THAT BROKE HIM,{15} AND HE\nWALKED ALL THE WAY BACK\nTO THE RE-RUINED HOME."),
        gorlath(GorlathFace::frank, "HAVEN'T SEEN HIM SINCE.\nTHE JOKES ARE PILING UP."),
        gorlath(GorlathFace::sombre, "POOR OLD STAG.{15}\nWONDER HOW HE'S KEEPING."),
    };
}

// The longest answer, with twelve pages and the waiting page as the thirteenth. Page 8 ends on
// "BUT THEN" and needs page 9 right after it. The {yellow} mark on page 2 is matched by {/}, and
// the two have to be kept together when the text changes.
std::vector<Page> theIncident() {
    return {
        gorlath(GorlathFace::sombre, "IT WAS A TUESDAY,{15} AND\nTHE WORLD ENDED."),
        gorlath(GorlathFace::frank, "SOMEBODY OPENED A\nCORRIDOR IN THE {yellow}BRAIN{/}.\nIT WAS FULL OF BUGS."),
        gorlath(GorlathFace::offhand, "THEY LOOKED HARMLESS,{15}\nTILL THE LAB RAN SOME\nTESTS. AND RAN."),
        gorlath(GorlathFace::frank, "THEY'D BEEN MADE. ONE\nBIG MACHINE, FOR EATING\nFLESH AND NOT DYING."),
        gorlath(GorlathFace::frank, "NOTHING TOOK.{15} NOT MAGIC,{15}\nNOT HAMMER DAMAGE,{15}\nNOT WATER."),
        gorlath(GorlathFace::offhand, "THEN{15} THEY GOT TO THE\nCORE OF THE BRAIN,{15}\nAND THEY CLEANED IT OUT."),
        gorlath(GorlathFace::frank, "SO, NO MORE BREAD. NO\nFRESH AIR. THAT BREATH\nYOU TOOK WAS SECONDHAND."),
        gorlath(GorlathFace::sombre, "WE FIGURED THAT WAS US,\nDONE AND DUSTED,{15}\nBUT THEN"),
        gorlath(GorlathFace::frank, "SOMEBODY DROPPED A LAMP.\nTURNS OUT THEY CAN'T\nABIDE FIRE."),
        gorlath(GorlathFace::frank, "DOESN'T HURT THEM,{15} BUT\nIT HOLDS THEM OFF.\nOR{15} SPOOKS THEM, ANYWAY."),
        gorlath(GorlathFace::sombre, "ONLY A FEW OF US COULD\nMAKE FIRE. SO THOSE FEW\nWENT IN."),
        gorlath(GorlathFace::lazy, "ANYHOW.{15} THAT'S ANOTHER\nSTORY. NOT A SUPPER ONE."),
    };
}

// Leans on page breaks for its effect: "IT SURE BEATS" is finished by the single word of page 6,
// with a change of face, and "STARTED EATING" by page 8. Joining such pages would give the ending
// away at once.
std::vector<Page> theFood() {
    return {
        gorlath(GorlathFace::amused, "NO BRAIN, NO MAGIC FOOD,{15}\nSO WE HAD TO COME UP\nWITH SOMETHING"),
        gorlath(GorlathFace::offhand, "DIFFERENT.{15} YOUR KIND OF\nFOOD. THE KIND THAT GOES\nALL THE WAY THROUGH."),
        gorlath(GorlathFace::amused, "HAD NO INGREDIENTS,{15} SO\nWE USED WHATEVER HELD\nSTILL."),
        gorlath(GorlathFace::frank, "WHO KNEW YOU COULD MAKE\nA HOT DOG OUT OF CACTUS?"),
        gorlath(GorlathFace::sombre, "IT AIN'T PERFECT,{15} BUT\nIT SURE BEATS"),
        gorlath(GorlathFace::frank, "CANNIBALISM."),
        gorlath(GorlathFace::sombre, "I DON'T HOLD WITH IT.{15}\nBUT THERE'S MONSTERS\nTHAT HAVE STARTED EATING"),
        gorlath(GorlathFace::sombre, "THE NEIGHBOURS."),
        gorlath(GorlathFace::frank, "WE DIE ODD, THESE DAYS.{15}\nA BLOW STILL LEAVES DUST.\nHUNGER LEAVES LEFTOVERS."),
        gorlath(GorlathFace::sombre, "..."),
    };
}

// Page 7 breaks off at "DOWN BEST IN HERE IS" and page 8 supplies the theory, so these two stay
// together and stay last.
std::vector<Page> theToxins() {
    return {
        gorlath(GorlathFace::lazy, "KARNOX WASN'T ALWAYS A\nPOISON SANDPIT. WE HAD\nA REGATTA."),
        gorlath(GorlathFace::offhand, "AFTER THE INCIDENT,{15} THE\nWELLS CAME UP FULL OF\nSOMETHING GREEN."),
        gorlath(GorlathFace::amused, "SMELLED A BIT FUNNY.{15}\nLOOKED FINE FOR A SWIM."),
        gorlath(GorlathFace::frank, "IT'LL MELT A MONSTER\nBEFORE HE'S DONE SAYING\nHOW WARM IT IS."),
        gorlath(GorlathFace::sombre, "NOBODY MUCH CARED,{15} SO\nTHERE'S NO FENCES.\nFEWER MOUTHS, SEE."),
        gorlath(GorlathFace::frank, "WHERE'S IT COME FROM?\nNOBODY KNOWS{15}.\nTHERE'S ONLY THEORIES."),
        gorlath(GorlathFace::sombre, "AND THE ONE THAT GOES\nDOWN BEST IN HERE IS"),
        gorlath(GorlathFace::frank, "IT'S THE BRAIN.\nGOING OFF."),
    };
}

// No key checks what she has asked before, so this may be heard before theKing() or after it. The
// two tell of the same change on the throne, and have to agree and make sense in either order.
std::vector<Page> theQueen() {
    return {
        gorlath(GorlathFace::offhand, "JOVRIN.{15} ROYAL SCIENTIST,\nEX-HEAD OF THE GUARD,{15}\nAND NOW OUR QUEEN."),
        gorlath(GorlathFace::frank, "FOLKS CALL HER THE\nFORCED DICTATOR."),
        gorlath(GorlathFace::offhand, "FORCED BY WHO, I STILL\nCOULDN'T SAY.{15} IT'S JUST\nWHAT I HEARD."),
        gorlath(GorlathFace::frank, "I NEVER KNEW HER WELL,{15}\nIT'S JUST..."),
        gorlath(GorlathFace::sombre, "WELL.{15} I HAD HER DOWN\nAS A FRIEND.{15}\nTHAT'S ALL."),
    };
}

} // namespace

// One block for each theme, and no theme twice, so one question opens one answer. A new question
// needs its own Theme value and its own answerTo() here; a theme without one would find no answer
// in this script. To find the king's pages, look for Theme::borval, as his own lines call him
// Hartmoor.
Script dinerQuestions() {
    return {
        answerTo(Theme::you, himself()),     answerTo(Theme::zolt, hisBrother()),
        answerTo(Theme::borval, theKing()),  answerTo(Theme::incident, theIncident()),
        answerTo(Theme::food, theFood()),    answerTo(Theme::toxins, theToxins()),
        answerTo(Theme::jovrin, theQueen()),
    };
}

} // namespace corvie::scenes
