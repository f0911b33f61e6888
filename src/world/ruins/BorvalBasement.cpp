// The king under his own house: unseen on the stairs and in the maze, and at last face to face.

#include "state/Shakes.h"
#include "world/common/Spikes.h"
#include "world/ruins/Borval.h"
#include "world/ruins/Confrontation.h"

namespace corvie {
namespace {

// The beats of the rage, in frames from its start.
constexpr int squeezing = 40;
constexpr int jarBursts = 100;
constexpr int soulFloats = 140;
constexpr int wrenching = 300;
constexpr int whiteOut = 374;
constexpr int roaring = 380;

/// The frame of sprBorvalScaryPassion at that point of the rage.
int rageFrame(int time) {
    // With time 75, 75 / 10 is 7, so this second beat shows frame 2; the two frames swap every ten
    // steps. The tests run from early to late, so each one needs just its upper bound.
    if (time < squeezing) return 0;
    if (time < jarBursts) return 1 + time / 10 % 2;
    if (time < soulFloats) return 3;
    // Climbs one frame every ten steps and reaches 16 at time 260; the cap holds it there until
    // the wrenching starts at 300.
    if (time < wrenching) return std::min(4 + (time - soulFloats) / 10, 16);
    if (time < roaring) return 17 + time / 10 % 2;
    return 19 + time / 5 % 2;
}

} // namespace

// The entrance has two lines: the one at 320 counts solely while the event is houseOpen, the one
// at 400 at any time.
void objBorval::watchBasement(const objMainChar& heroine) {
    if (world().inRoom("rmRRHBMEntrance")) {
        if (canDo && ((global.event == StoryEvent::houseOpen && heroine.y < 320) || heroine.y > 400)) freezeAndTalk();
    } else if (world().inRoom("rmRRHBMMaze")) {
        if (canDo && heroine.x > 240) springTheMaze();
    } else if (world().inRoom("rmRRHBMBorval")) {
        if (canDo && heroine.y < 380) freezeAndTalk();
        if (y > 920) leaveForGood();
    }
}

void objBorval::springTheMaze() {
    setSpikeWalls(world(), false);
    audio().play("sndClick");
    freezeAndTalk();
}

void objBorval::strikeHer() {
    if (!player()) return;
    audio().play("sndSoulHurt");
    audio().play("sndMonsterHurt");
    global.hp -= 5;
    frame = 1;
    setTimer(strike, 1);
}

void objBorval::startForHome() {
    walk(Facing::down, {0, 6});
    if (objMainChar* heroine = player()) heroine->freeIn(120);
    global.event = StoryEvent::kingGone;
}

// His walk home ends the genocide route. The pitch goes back to 1 because objDarkAfterBorval
// lowers this track to 0.85.
void objBorval::leaveForGood() {
    if (global.genocide()) global.route = Route::neutral;
    audio().setPitch("musAnotherFallen", 1);
    audio().stop("musAnotherFallen");
    destroy();
}

// Advances first, so the pose and the beats below read the same time. The looped click runs from
// 300 to 374, where the white takes over and later opens the battle.
void objBorval::rage() {
    rage_.advance();
    frame = rageFrame(rage_.now());
    if (rage_.at(jarBursts)) {
        audio().play("sndMonsterHurt");
        for (int shard = 0; shard < 6; ++shard) world().make<objSoulJarShard>(position() + Point{35, -5});
    }
    if (rage_.at(soulFloats)) audio().play("sndTransist");
    if (rage_.at(wrenching)) audio().loop("sndClick");
    if (rage_.at(whiteOut)) {
        audio().stop("sndClick");
        world().make<objNormalScreenShakeNeverend>(position());
        world().make<objBorvalWhiteGeno>(position());
    }
}

// The new talk is set at 20, well before the director opens at 80 to speak from it.
void objBorval::standingBack() {
    if (staging_.at(20)) {
        stop();
        talk = parting;
    }
    if (staging_.at(80)) {
        openDirector();
        staging_.stop();
    }
}

} // namespace corvie
