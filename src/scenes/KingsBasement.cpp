// The maze, and the king at the end of it.

#include "scenes/King.h"
#include "scenes/Scenes.h"
#include "world/common/Spikes.h"
#include "world/ruins/Confrontation.h"
#include "world/ruins/Pursuit.h"

namespace corvie::scenes {
namespace {

/// He speaks with his face hidden.
Page grim(Text words) {
    // Goes to borval() directly because king() demands a face. The pace is 3, where king() uses 2.
    return borval(std::move(words)).slow(3);
}

/// The south end of his room is left to the save point.
Condition facingHim(objBorval::Talk talk) {
    // Joins four tests: the king's room with him in it, the event kingFaced, her position and his
    // current talk. Y grows downwards, so at 599 she can be spoken to and at 600 she cannot. The
    // first three are common to all the blocks that use this, so the talk state is what tells
    // those blocks apart.
    return [=](Director& d) {
        // kingAt() and talking() return conditions, hence the second call with d. The room is
        // checked first, and the rest is skipped when it fails.
        return kingAt("rmRRHBMBorval", StoryEvent::kingFaced)(d) && d.player().y < 600 && talking<objBorval>(talk)(d);
    };
}

// Needs an objTimer to exist already, as it only sets running the ones it finds. theMaze() creates
// it when Zib points at the clock, several pages before this is called; without that the music
// would play with no countdown.
void startTheRace(Director& d) {
    d.audio().playUnlessPlaying("musMinorPanic");
    d.each<objTimer>([](auto& timer) { timer.timing = true; });
}

// The sprite name is held as a view, not a copy, and is used when the effect runs. That works for
// the string literals passed here, which last as long as the program; a temporary string would be
// gone by then.
Effect roundsOnHer(std::string_view sprite, double frameSpeed) {
    return [=](Director& d) {
        d.each<objBorval>([=](auto& him) { him.pose(sprite, frameSpeed); });
        // The two sounds stand outside the loop over the king, so they play once for the effect.
        d.audio().play("sndWallSmash");
        d.audio().play("sndSlash");
    };
}

// Frame speed 0 holds the pose still, whereas the turn at the end of theLastWarning() runs at
// 0.25.
Effect takesAJar() {
    return roundsOnHer("sprBorvalScaryPassion", 0);
}

// Sets passion and nothing more. It returns a page, so a caller can hang further effects on it, as
// mercy() and defiance() do with the jar.
Page intoTheRage() {
    return handOver().then([](Director& d) { d.each<objBorval>([](auto& him) { him.passion = true; }); });
}

// Parts the two after the embrace. If both stood at y 400, he would be put at 370 and she at 430,
// 60 apart. The shift is made once, while vspeed -4 goes on carrying him upwards, away from her.
void letHerGo(Director& d) {
    d.each<objBorval>([](auto& him) {
        him.y -= 30;
        him.vspeed = -4;
        him.defaultt = true;
        him.standBack();
    });
    // Makes her fully visible, whatever her alpha was during the embrace.
    d.player().alpha = 1;
    d.player().y += 30;
}

// Both farewells end with this page, so he leaves in the same way on either kind of run. He sets
// off to the right at 5, and a timer of 15 on goHome is started along with the walk.
Page stepsAside() {
    return handOver().then(kingWalks(Facing::right, {5, 0})).then(startTimer<objBorval>(objBorval::goHome, 15));
}

// kingAt() needs the king himself in the maze room, so the block stays silent if he is absent, and
// she must have come further in than x 200. The order of effects matters: the spike walls are
// switched on with his first line, the clock is created when Zib mentions it, and the race starts
// on the closing page, once the talking is done.
Block theMaze() {
    return {
        .key = [](Director& d) { return kingAt("rmRRHBMMaze", StoryEvent::zibLeadsThrough)(d) && d.player().x > 200; },
        .pages = {
            grim("* Run, then.{15} The others ran.{15}\n* It all comes to the same table.")
                .shaking()
                .then([](Director& d) { setSpikeWalls(d.world(), true); }),
            grim("* You have very little left\n  to do, child.").shaking(),
            borval("* I laid every brick of this place.\n* You will not find the end of it.").slow(2).shaking(),
            zib(ZibFace::delighted, "* Ooh, a maze! Who keeps a\n  maze under the kitchen?"),
            zib(ZibFace::sly, "* Don't fret.{12} Heaps of humans\n  got out of here.\n* Heaps, and small bundles."),
            zib(ZibFace::curious, "* Hey,{12} what's that clock\n  doing up there?").then(create("objTimer")),
            zib(ZibFace::chirpy, "* Uh oh."),
            zib(ZibFace::sly, "* You know what it means when\n  the numbers go DOWN?"),
            zib(ZibFace::shrieking, "* IT MEANS RUN, YOU\n  BOILED TURNIP!").inTone(Tone::second),
            zib(ZibFace::shrieking, "* Go! Go! Go!"),
            close(5).then(startTheRace),
        }};
}

// He speaks through grim() until the axe; the four say() pages between his lines are her own
// thoughts. His face is first shown on the monstrous page, together with the turn on her and the
// two sounds. The battle starts only at the final handover, so Zib's advice, including the hint
// about touching green, has been given before it is needed.
Block theLastWarning() {
    return {
        .key = facingHim(objBorval::forbidding),
        .pages = {
            grim("* So.{15} You found the end of it.{15}\n* You are the first."),
            grim("* You think that I am the worst\n  thing down here. I am only\n  the nearest."),
            grim("* If you go through that gate..."),
            grim("* ...something will eat you alive.\n* It will not even ask your name."),
            grim("* I would have let you fall asleep\n  first. Can you not see that\n  it is a kindness?"),
            grim("* That country is all teeth,\n  and you are so small."),
            grim(
                "* And should the teeth miss you,\n  {yellow}Jovrin{/} will not. She will murder\n  you, and take notes."),
            grim("* I ask you for the last time."),
            grim("* Leave this cellar.\n* Go up, and drink your tea."),
            say("* You think of the warm kitchen."),
            say("* You think of the size of the pot."),
            say("* Your knees would like to obey."),
            say("* You say no."),
            grim("* . . .{30}\n* Very well."),
            borval(BorvalFace::monstrous, "* Then it must be the axe.\n* I do so hate the axe.")
                .slow(3)
                .shaking()
                .then(roundsOnHer("sprBorvalScary", 0.25)),
            zib(ZibFace::sly, "* Psst. Don't panic.{4}\n* I'll toss you a little\n  something now and then.").popIn(),
            zib(ZibFace::delighted, "* Whatever else you dodge,\n  be sure to touch the {green}green{/}!"),
            zib(ZibFace::chirpy, "* Good luck.").inTone(Tone::second),
            handOver().then([](Director& d) { startKingsBattle(d.world()); }),
        }};
}

// Ends by waiting for an answer and creating objChoosingDestiny to take it. This block sets no
// talk state itself. noAnswer(), mercy() and defiance() each wait for a different one, so only the
// reply that fits is heard.
Block theQuestion() {
    return {
        .key = facingHim(objBorval::askingWhy),
        .pages = {
            grim("* I called.{15} I begged.{15}\n* And still you make for the gate."),
            grim("* For all the rest of the country,\n  and all who live in it."),
            grim("* Before you try it,{15} I must know\n  what it is that you want."),
            grim("* There is a reason.{15}\n* Even hunger is a reason."),
            grim("* What made you kill so many?\n* You did not even eat them."),
            grim("* These are lean years.{15}\n* I do not say we are good."),
            grim("* But I knew them,{15} every one.{15}\n* I knew what they would not do."),
            grim("* They queued. They shared out\n  the candle ends. They buried\n  their dead, and left them there."),
            grim("* That was my work. Every morning\n  I went round, and kept them\n  people for one more day."),
            grim("* Past this gate, nobody does that."),
            grim("* The country is going out,{15}\n  lamp by lamp."),
            grim("* The BRAIN that fed it{15}\n  is eaten to the rind."),
            grim("* We never needed its bread here.\n* We had learned to go hungry."),
            grim("* I might have taught the others.\n* I shut the gate instead."),
            grim("* I have wished since that\n  I had been a larger king."),
            grim("* But I was asking you.{15}\n* Why?"),
            waitForAnswer().then(create("objChoosingDestiny")),
        }};
}

// Here the jar is taken on his last spoken line and the rage follows on a page of its own. In the
// two blocks below both fall on the handover.
Block noAnswer() {
    return {
        .key = facingHim(objBorval::unanswered),
        .pages = {
            grim("* Nothing.{15}\n* So be it."),
            grim("* It is wise. What is never said\n  need never be lain awake with."),
            grim("* You do not stop to think.\n* I understand that better\n  than you suppose."),
            grim("* Where my people are concerned,\n  neither do I. Not any more."),
            grim("* I did once.{15} We took in the first\n  who fell. Tamsin. We raised it\n  beside our own son."),
            grim("* When I saw what it was,{15} I had\n  the axe to hand.{15} And I thought:\n  but it is my child."),
            grim("* While I was thinking it, that\n  child took all that we hoped for."),
            grim("* And then it took our queen."),
            grim("* I have been over that moment\n  every night. I know it now.\n* I shall not be slow again."),
            grim("* Still, I owe you thanks."),
            grim("* One good thing has come\n  of all that you have done."),
            grim("* You are the first that I can kill\n  and sleep afterwards.").then(takesAJar()),
            intoTheRage(),
        }};
}

// Appends takesAJar() to the page that intoTheRage() returns, so passion comes first in the list
// of effects and the pose with its sounds second.
Block mercy() {
    return {
        .key = facingHim(objBorval::offeredMercy),
        .pages = {
            grim("* Mercy.{15}\n* What has been done to that word,\n  up there?"),
            grim("* You hunted them down my streets.{15}\n* They could barely stand,{15} and\n  you cut them down."),
            grim("* Did you think that they had\n  nothing left to lose?"),
            grim("* On the worst day of the worst\n  winter, they had one thing."),
            grim("* They could count the jars."),
            grim("* When the last is filled, we all\n  go up and see the grass. They\n  told it to their children."),
            grim("* I shall fill it today,{15}\n  out of what is left of you."),
            intoTheRage().then(takesAJar()),
        }};
}

// Ends on the same handover as mercy(). A change to how the rage begins belongs in intoTheRage(),
// which all three replies share.
Block defiance() {
    return {.key = facingHim(objBorval::defied),
            .pages = {
                grim("* Ah.{15} I know that voice.{15}\n* Our foundling, Tamsin, had it."),
                grim("* If you are in such a hurry\n  to be fought..."),
                grim("* ...I shall bring out\n  the best I have."),
                intoTheRage().then(takesAJar()),
            }};
}

Block theEmbrace() {
    return {.key = facingHim(objBorval::weeping),
            .pages = {
                grim("* I am sorry.{15}\n* Oh, child,{15} I am so sorry.").at(Side::top),
                grim("* I have been angry so long, and\n  with nobody in the house to\n  tell me that it shows."),
                grim("* I miss my wife.\n* I still warm two cups."),
                borval("* ...And my children.\n* I miss my children.").slow(4).shaking(),
                borval("* Please.{15}\n* Do not go.").slow(4).shaking(),
                ask("", "I've\nmade up\nmy mind", "..."),
                grim("* Yes.{15}\n* Yes, I see."),
                grim("* If you would not stay\n  with the door open..."),
                grim("* ...then it is not staying.\n* I cannot make you."),
                handOver().then(letHerGo),
            }};
}

// Shares the parting state with thePuzzledFarewell(); global.genocide() is asked when the key is
// tested and picks one of the two. Both show his face again through king().
Block theFarewell() {
    return {.key = [](Director& d) { return facingHim(objBorval::parting)(d) && !global.genocide(); },
            .pages = {
                king(BorvalFace::grave, "* I have been a wretched\n  host. I am sorry for\n  all of it."),
                king(BorvalFace::weary,
                     "* I never wished you harm.\n* I only found that I could\n  do it without wishing."),
                king(BorvalFace::grave, "* Forgive me one day,\n  if you have one to spare."),
                king(BorvalFace::weary, "* The gate is not locked.\n* I shall not stand in front\n  of it again."),
                stepsAside(),
            }};
}

// The key is that of theFarewell() with the genocide test reversed, so the two cannot both hold
// and one of them fits any parting. The page of dots goes round king() to get a pace of 3 in place
// of 2.
Block thePuzzledFarewell() {
    return {
        .key = [](Director& d) { return facingHim(objBorval::parting)(d) && global.genocide(); },
        .pages = {
            king(BorvalFace::grave, "* I am sorry for all of it."),
            king(BorvalFace::weary, "* I never wished you harm.\n* Not at the start."),
            king(BorvalFace::grave, "* But there is one thing\n  I cannot make out."),
            king(BorvalFace::searching, "* You went from door to door.\n* You did not miss one."),
            king(BorvalFace::searching, "* And then you came to me,\n  who deserved it, and\n  you stopped."),
            king(BorvalFace::searching, "* Did you think that I might\n  be the one to stop you?"),
            king(BorvalFace::searching, "* Did you hope so?"),
            king(BorvalFace::searching, "* Or is it something I did,\n  and this is the worst\n  you could think of?"),
            borval(BorvalFace::searching, "* . . .").slow(3),
            king(BorvalFace::brokenLaugh, "* Ha.{15} Ha, ha.{15}\n* Why do I ask?"),
            king(BorvalFace::brokenLaugh, "* I am alive.{15} King of all\n  these chairs.{15}\n* It will have to do."),
            king(BorvalFace::weary, "* Go on. I shall not stand\n  in your way again."),
            stepsAside(),
        }};
}

} // namespace

// The maze is set apart by its room and event, the blocks in the king's room by his talk state,
// and the two farewells by the kind of run. Their order here follows the story. A new block for
// the king's room needs a talk state of its own, or a further test like that of the farewells.
Script kingsBasement() {
    return {theMaze(),  theLastWarning(), theQuestion(), noAnswer(),          mercy(),
            defiance(), theEmbrace(),     theFarewell(), thePuzzledFarewell()};
}

} // namespace corvie::scenes
