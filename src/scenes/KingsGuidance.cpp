// The king leads her through the ruins.

#include "scenes/King.h"
#include "scenes/Scenes.h"
#include "world/ruins/CorvieCarried.h"

namespace corvie::scenes {
namespace {

/// Where a prop could have opened the box, he holds his tongue.
bool besideProp(Director& d) {
    // Either prop is enough, within its own radius: 90 for the pillar, 30 for the other.
    // thePuzzles, theWarning and both lesson blocks consult this; the blocks after the fight do
    // not.
    return d.playerNear("objPillar", 90) || d.playerNear("objDustAndBlood", 30);
}

// Shared by theLesson and playingTruant, which then split on pastTheDummy, so the two cannot both
// hold at once.
bool atTheLesson(Director& d) {
    return kingIn(d, "rmRRHDummy") && global.event == StoryEvent::dummyLesson && !besideProp(d);
}

// The line is measured from the king, not from the dummy: with him at x 300, she is past it beyond
// 580. The result of first is dereferenced unchecked, so ask this only after kingIn has found him.
// Both callers test atTheLesson first for that reason.
bool pastTheDummy(Director& d) {
    return d.player().x > d.world().first<objBorval>()->x + 280;
}

// Builds the key for either outcome of the fight. The flag is captured by value, so the condition
// stays valid after this call returns. With false the dummy must be gone, with true it must still
// be there, and so dummyKilled and dummySpared exclude each other.
Condition afterTheLesson(bool dummyStands) {
    return [=](Director& d) {
        return kingIn(d, "rmRRHDummy") && global.event == StoryEvent::dummyFought &&
               d.world().exists("objDummyOW") == dummyStands;
    };
}

// The last step of both lesson blocks. In playingTruant it follows turnHerBack, so she has already
// been moved when he is released.
void kingWatchesAgain(Director& d) {
    d.each<objBorval>([](auto& him) { him.canDo = true; });
}

// The step of 15 takes her back over the line that pastTheDummy draws, if she was no more than 15
// beyond it. From 290 east of him she lands at 275, and 275 is not more than 280.
void turnHerBack(Director& d) {
    global.dir = Facing::left;
    d.player().x -= 15;
}

// The ending shared by both outcomes. It sets no event on purpose of the key that follows:
// theSpikes still waits for dummyFought, in rmRRHSpikeWay.
Page onToTheNextRoom() {
    return close(100).then(kingWalks(Facing::down, {0, 6})).then(startTimer<objBorval>(objBorval::turnEast, 20));
}

// She is hidden, not removed, so her position can still be read to place the carried figure. The
// king's own sprite changes to the carrying pose in the same step; leave one part out and she
// shows twice or not at all.
void liftHer(Director& d) {
    d.each<objBorval>([](auto& him) {
        him.dir = Facing::right;
        him.pose("sprBorvalRightCarry");
    });
    d.audio().play("sndClick");
    d.player().alpha = 0;
    d.world().make<objCorvieCarried>(d.player().position());
}

// No event guards this block; his room and position do. The walk left at the end lowers his x, and
// at 600 or less the key no longer holds.
Block thePuzzles() {
    return {
        .key =
            [](Director& d) {
                // kingIn yields null when he is not here, so the pointer must be tested before x
                // is read.
                const objBorval* him = kingIn(d, "rmRRHRandomRoom1");
                return him && him->x > 600 && !besideProp(d);
            },
        .pages = {
            king(BorvalFace::grave, "* Tread with care, child.\n* My people built puzzles,\n  and built them to bite."),
            king(BorvalFace::weary,
                 "* Spike traps,{15} bridges,{15}\n  buttons,{15} levers,{15}\n  levers that are spikes..."),
            king(BorvalFace::grave, "* . . .").slow(4),
            king(BorvalFace::weary, "* Well.{15} Most have seized up.{15}\n* Somebody drank the oil."),
            king(BorvalFace::kind, "* No matter.{15}\n* It shortens the walk.{15}\n* Come along."),
            close(0).then(kingWalks(Facing::left, {-5, 0})).then(startTimer<objBorval>(objBorval::waitForHer, 75)),
        }};
}

// Like thePuzzles, keyed on position without an event. The closing page promises the lesson and
// also sends him right, out of the stretch below 320 where this key holds.
Block theWarning() {
    return {.key =
                [](Director& d) {
                    const objBorval* him = kingIn(d, "rmRRHDummy");
                    return him && him->x < 320 && !besideProp(d);
                },
            .pages = {
                king(BorvalFace::weary, "* This was never a kind\n  country for humans."),
                king(BorvalFace::grave, "* Then the larders emptied.{15}\n* Now it is very fond\n  of them."),
                king(BorvalFace::grave, "* You will be approached.{15}\n* You must know how to\n  decline."),
                king(BorvalFace::kind, "* I used to drill the guard\n  here. I shall teach you."),
                close(0).then(setEvent(StoryEvent::lessonPromised)).then(kingWalks(Facing::right, {5, 0})),
            }};
}

// The event stays at dummyLesson when this ends, so playingTruant can still answer if she wanders
// too far.
Block theLesson() {
    return {.key = [](Director& d) { return atTheLesson(d) && !pastTheDummy(d); },
            .pages = {
                king(BorvalFace::kind, "* Here we are. Show me what\n  you can do against my\n  finest soldier."),
                king(BorvalFace::weary, "* It is...{15} well...{15} a dummy.{15}\n* The others have left."),
                close(0).then(kingWatchesAgain),
            }};
}

Block playingTruant() {
    return {.key = [](Director& d) { return atTheLesson(d) && pastTheDummy(d); },
            .pages = {
                king(BorvalFace::grave, "* Surely you are not afraid?\n* It is a coat on a stick."),
                king(BorvalFace::kind, "* Come,{15} come.{15} Back you go.\n* It has been waiting years."),
                close(0).then(turnHerBack).then(kingWatchesAgain),
            }};
}

Block dummyKilled() {
    return {.key = afterTheLesson(false),
            .pages = {
                king(BorvalFace::toothy, "* Oh, splendid!{15}\n* There is more meat on those\n  arms than I thought."),
                king(BorvalFace::kind, "* Leave the straw. We have\n  another room to see."),
                onToTheNextRoom(),
            }};
}

Block dummySpared() {
    return {.key = afterTheLesson(true),
            .pages = {
                king(BorvalFace::grave, "* Child...{15} Ah...{15}\n* How shall I put this."),
                king(BorvalFace::weary, "* It does you credit, that\n  you would sooner talk.\n* I was the same."),
                king(BorvalFace::grave, "* But down here you will\n  meet some..."),
                king(BorvalFace::grave, "* ...who {yellow}cannot be spared{/}."),
                king(BorvalFace::weary, "* Remember who told you so.\n* Now, let us go on."),
                onToTheNextRoom(),
            }};
}

// Ends in handOver, not close, with her in his arms. The event is left alone here, and
// afterTheThrow needs thrownOverSpikes before it speaks.
Block theSpikes() {
    return {
        .key = kingAt("rmRRHSpikeWay", StoryEvent::dummyFought),
        .pages = {
            king(BorvalFace::puzzled,
                 "* How odd.{15} These were not\n  up this morning.{15}\n* Who has been oiling them?"),
            king(BorvalFace::weary, "* We cannot have you full of\n  holes. I must get you over\n  some other way."),
            king(BorvalFace::kind, "* Come here. Arms in."),
            handOver().then(liftHer),
        }};
}

// His way out drifts left by 0.5 for every 6 upward, or one for each twelve.
Block afterTheThrow() {
    return {.key = kingAt("rmRRHSpikeWay", StoryEvent::thrownOverSpikes),
            .pages = {
                king(BorvalFace::dismayed, "* Oh, dear.{15}\n* There is nobody left\n  to throw me."),
                king(BorvalFace::kind, "* Well, you have the short\n  cut. Go east, and through\n  the town."),
                king(BorvalFace::grave, "* I shall take the old way\n  round. It wants long legs."),
                king(BorvalFace::kind, "* Good luck, child.\n* Do arrive in one piece."),
                close(0).then(kingWalks(Facing::up, {-0.5, -6})),
            }};
}

} // namespace

// Listed in story order. theWarning names no event, so while he stands west of 320 its key can
// hold together with that of a lesson block; mind this before moving it.
Script kingsGuidance() {
    return {thePuzzles(),  theWarning(),  theLesson(), playingTruant(),
            dummyKilled(), dummySpared(), theSpikes(), afterTheThrow()};
}

} // namespace corvie::scenes
