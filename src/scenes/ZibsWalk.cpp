// Zib keeps the heroine company along the viaduct, and comes by stages to its proposal.

#include "dialogue/Vocabulary.h"
#include "scenes/Scenes.h"
#include "world/common/Spikes.h"
#include "world/ruins/ZibTalk.h"

namespace corvie::scenes {
namespace {

using Zib = objZibTalk;

// The walls go up here and come down in letHerGo, seven blocks later. Nothing in between touches
// them, so she is kept on the walk for the whole of the proposal.
void shutHerIn(Director& d) {
    setSpikeWalls(d.world(), true);
}

// The same gesture as under the falling muskrat: she is turned to look up first, and then each Zib
// is told to drop in.
void lookUpAsItDrops(Director& d) {
    global.dir = Facing::up;
    d.each<Zib>(std::mem_fn(&Zib::dropIn));
}

// The one way out of the walk. Zib leaves, the event records that the proposal has been heard, and
// the walls come down, all from a single closing page. Keep the three together: with the last one
// missing she would stay shut in after Zib had gone.
void letHerGo(Director& d) {
    d.each<Zib>(std::mem_fn(&Zib::leapAway));
    global.event = StoryEvent::zibExplained;
    setSpikeWalls(d.world(), false);
}

// shutHerIn hangs on the very first page, so the spikes belong to the first call and not to Zib's
// arrival, which waits for the hand-over two pages later.
Block calling() {
    return {.key = talking<Zib>(Zib::calling),
            .pages = {
                say("* Yoo-hoo!").then(shutHerIn),
                say("* I can see the top of your head\n  from here."),
                handOver().then(lookUpAsItDrops),
            }};
}

// popIn sits on the first page only, here and in each of the talks that follow, where Zib's face
// comes up anew; the pages after it carry on from there. standAtEase is tied to the second page,
// once Zib has asked her not to back away.
Block landed() {
    return {
        .key = talking<Zib>(Zib::landed),
        .pages = {
            zib(ZibFace::delighted, "* Hello again! It's me!\n  From your arm!").popIn(),
            zib(ZibFace::sly, "* Oh, don't back away.{15}\n* I only want to talk. It's\n  the other thing mouths do.")
                .then(tell(&Zib::standAtEase)),
            zib(ZibFace::chirpy, "* Walk with me. It's about\n  earlier."),
            close(0),
        }};
}

// Nothing here moves Zib on to the next stage. The pages end in close(0) with no effect, and the
// next block waits until Zib itself is at explaining; the same holds for the talks up to
// promising.
Block apologising() {
    return {.key = talking<Zib>(Zib::apologising),
            .pages = {
                zib(ZibFace::chirpy, "* I'm sorry I bit you.\n* There. I practised that.").popIn(),
                zib(ZibFace::sly, "* It was wrong of me, however\n  tender and delici-"),
                zib(ZibFace::chirpy, "* But I did have a reason."),
                close(0),
            }};
}

Block explaining() {
    return {.key = talking<Zib>(Zib::explaining),
            .pages = {
                zib(ZibFace::downcast,
                    "* We were shut in down here,{15}\n  all of us,{15} longer ago than\n  anyone can count.")
                    .popIn(),
                zib(ZibFace::mockPity,
                    "* The BRAIN baked our bread,\n  and lit that big lamp for\n  the gardens. It broke."),
                zib(ZibFace::downcast, "* So it's been nearly dinner\n  time for years and years."),
                close(0),
            }};
}

// The way out is only hinted at here. What it would cost is left to flattering, so these blocks
// have to be heard in the order of Zib's stages for the argument to make sense.
Block tempting() {
    return {.key = talking<Zib>(Zib::tempting),
            .pages = {
                zib(ZibFace::mockPity, "* Then a human fell in, and\n  there was a meeting. And\n  after it, a supper.")
                    .popIn(),
                zib(ZibFace::downcast, "* I know. Awful manners."),
                zib(ZibFace::downcast, "* For you this is worse than\n  hell. In hell they don't\n  ask for seconds."),
                zib(ZibFace::chirpy, "* But suppose..."),
                zib(ZibFace::sly, "* Suppose I knew a way out.\n* Big enough for two."),
                close(0),
            }};
}

// The two coloured words are marked inside the text, and each colour has to be closed with {/}
// before the sentence goes on, or it would not end where it should.
Block flattering() {
    return {.key = talking<Zib>(Zib::flattering),
            .pages = {
                zib(ZibFace::chirpy, "* I've watched you fight.\n* I hardly ever blink.").popIn(),
                zib(ZibFace::sly, "* That soul of yours is {red}red{/}.\n* Right the way through."),
                zib(ZibFace::chirpy, "* That's {yellow}determination{/}.\n* I thought I tasted some."),
                zib(ZibFace::delighted, "* You're terribly strong, and\n  you've no idea! It's sweet!"),
                zib(ZibFace::sly, "* Now, take a soul like that.\n* Add one monster's. Just\n  one. Anybody's."),
                zib(ZibFace::chirpy, "* And you'd stroll through\n  the barrier like a bead\n  curtain."),
                close(0),
            }};
}

// The last line takes the second tone but keeps the chirpy face, so inTone is called on that page
// directly. In the verdict at the last gate the tone comes with a change of face as well.
Block promising() {
    return {.key = talking<Zib>(Zib::promising),
            .pages = {
                zib(ZibFace::chirpy, "* I'll help, of course.\n* I know where everyone\n  sleeps.").popIn(),
                zib(ZibFace::sly, "* Then up we go, you and me.\n* I fold quite small."),
                zib(ZibFace::chirpy, "* I have lain in that dirt\n  long enough. I am owed\n  my prize.")
                    .inTone(Tone::second),
                close(0),
            }};
}

// The only block on the walk whose close carries an effect. A page added to the farewell has to go
// before it, since letHerGo ends the scene.
Block parting() {
    return {.key = talking<Zib>(Zib::parting),
            .pages = {
                zib(ZibFace::sly, "* Anyway! Chew it over.").popIn(),
                zib(ZibFace::delighted, "* I'll only ask the once.\n* I hate to nag."),
                zib(ZibFace::sly, "* But I don't want to stay\n  down here, and you won't\n  keep."),
                zib(ZibFace::chirpy, "* See you further on!\n* You won't see me."),
                close(0).then(letHerGo),
            }};
}

} // namespace

// Eight stages, each with its own value, so one block at most fits a given Zib. The first raises
// the spikes and calls Zib down, the middle ones only talk, and the last lowers the spikes and
// sets zibExplained. A stage left out of this list would have no words, and if that stage were
// parting, the walls would never be lowered.
Script zibsWalk() {
    return {calling(), landed(), apologising(), explaining(), tempting(), flattering(), promising(), parting()};
}

} // namespace corvie::scenes
