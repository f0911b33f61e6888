// Zib shows her the way through the basement, and at the last gate tells her what it thinks of her.

#include "dialogue/Vocabulary.h"
#include "scenes/Scenes.h"
#include "world/ruins/Pursuit.h"

namespace corvie::scenes {
namespace {

Condition atTheLastGate(Route route) {
    return [=](Director& d) {
        return d.world().inRoom("rmRRHLast") && global.event == StoryEvent::kingGone && global.route == route;
    };
}

// Every verdict ends through here, whatever Zib thought of her. Setting zibJoined takes the event
// off kingGone, so none of the three keys holds any longer and the verdict is given once. The page
// is returned and can take more effects, as nobodyLeft does with the laugh.
Page joinsHer(int frames) {
    return close(frames).then(setEvent(StoryEvent::zibJoined)).then(create("objShowNewTopic"));
}

// Ties the face to the second tone, so that no line can have one without the other. The words
// arrive by value and are moved on, which spares a copy.
Page trueFace(Text words) {
    return zib(ZibFace::trueFace, std::move(words)).inTone(Tone::second);
}

// The event moves from cellarBolted to zibLeadsThrough on the closing page, so this talk cannot
// open again when she comes back through the hallway. Only then is Zib told to run ahead.
Block inTheHallway() {
    return {
        .key =
            [](Director& d) { return d.world().inRoom("rmRRHBMHallway") && global.event == StoryEvent::cellarBolted; },
        .pages = {
            zib(ZibFace::delighted, "* There you are!\n* And still raw!").popIn(),
            zib(ZibFace::sly, "* I'd begun to think you'd\n  rather stay up there and\n  be a nice stew."),
            zib(ZibFace::chirpy, "* I know the way out of this\n  basement. I've watched\n  people nearly find it."),
            zib(ZibFace::delighted, "* Follow me!"),
            close(4).then(setEvent(StoryEvent::zibLeadsThrough)).then(tell(&objZibBasement::runAhead)),
        }};
}

// The first two pages and the last spoken one are word for word those of aFewVictims, so the
// verdicts part only in the middle. A change to the shared lines has to be made in both blocks.
Block cleanHands() {
    return {.key = atTheLastGate(Route::pacifist),
            .pages = {
                zib(ZibFace::chirpy, "* Well, look at you!"),
                zib(ZibFace::sly, "* The whole Re-ruined Home,\n  end to end, on those\n  little legs."),
                zib(ZibFace::delighted, "* And you didn't kill anyone!\n* Not even by accident!"),
                zib(ZibFace::delighted, "* I'm so proud, I've burst\n  a stitch."),
                zib(ZibFace::chirpy, "* It's very rare, you know."),
                zib(ZibFace::chirpy, "* Most humans can't get past\n  a frog without hitting it\n  with something."),
                zib(ZibFace::chirpy, "* You must have a big,\n  strong, juicy heart."),
                zib(ZibFace::sly, "* Now then, partner.{12}\n* Shall we?"),
                joinsHer(4),
            }};
}

// Any route that is neither pacifist nor genocide has to be Route::neutral to be heard here; the
// key looks for that exact value and is not a fallback for the others.
Block aFewVictims() {
    return {.key = atTheLastGate(Route::neutral),
            .pages = {
                zib(ZibFace::chirpy, "* Well, look at you!"),
                zib(ZibFace::sly, "* The whole Re-ruined Home,\n  end to end, on those\n  little legs."),
                zib(ZibFace::chirpy, "* Shame about the ones you\n  left lying around."),
                zib(ZibFace::sly, "* Oh, don't droop.{12} One, two,\n  who's counting?\n* Besides me."),
                zib(ZibFace::delighted, "* They were only bones\n  and leather!"),
                zib(ZibFace::chirpy, "* Never fuss over a dead\n  monster. It's the first\n  day it isn't hungry."),
                zib(ZibFace::delighted, "* They'd all have dropped\n  by spring anyway!"),
                zib(ZibFace::sly, "* Now then, partner.{12}\n* Shall we?"),
                joinsHer(4),
            }};
}

// The first three pages keep the ordinary faces, and the ten after them go through trueFace, so
// the change comes at one point and lasts to the end. The close is given 120 frames where the
// kinder verdicts give 4, thirty times as long, and the laugh is added to that same page after
// joinsHer has set the event.
Block nobodyLeft() {
    return {.key = atTheLastGate(Route::genocide),
            .pages = {
                zib(ZibFace::chirpy, "* Wow."),
                zib(ZibFace::sly, "* Can I be honest?\n* I don't often."),
                zib(ZibFace::chirpy, "* You murdered every single\n  one of them."),
                trueFace("* How does it feel?"),
                trueFace("* All that strength, in such\n  a small parcel."),
                trueFace("* To walk into a room, and\n  have it be empty."),
                trueFace("* One swing, and someone\n  never was."),
                trueFace("* That is what it is for,\n  your {red}determination{/}."),
                trueFace("* Hee. Hee hee hee."),
                trueFace("* Don't look at me like that.{12}\n* I never minded a massacre."),
                trueFace("* From now on,{12} I'll point out\n  the soft ones, and you\n  tread on them."),
                trueFace("* You and me, all the way\n  down the road..."),
                trueFace("* ...until everybody sees\n  what we could really be."),
                joinsHer(120).then(playSound("sndZibbieLaugh")),
            }};
}

} // namespace

// The event runs through these blocks in order: cellarBolted opens the hallway talk, which sets
// zibLeadsThrough, and kingGone opens one of the verdicts, which sets zibJoined. None of these
// blocks sets kingGone, so the verdict waits on the story in between. As the event holds one
// value, the hallway and the gate can never both answer.
Script zibsVerdict() {
    return {inTheHallway(), cleanHands(), aFewVictims(), nobodyLeft()};
}

} // namespace corvie::scenes
