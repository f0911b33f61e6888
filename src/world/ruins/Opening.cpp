/*
 * Plays the waking, then fits the opening rooms to the story. objCorvieWakeUp works through a
 * table of beats on its clock; at the end it makes the player where it lies, moves the event on to
 * awake and removes itself. objBigEventMaker reads that event as it is created: it clears away
 * actors whose scene is over, and makes the player itself once the waking has been played.
 */
#include "world/ruins/Opening.h"

#include "runtime/ObjectTypes.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/ruins/FirstMeeting.h"

namespace corvie {
namespace {

/// A moment of her waking, in frames from the start: the first time, and after a Reset, which leaves out one at 0.
struct Beat {
    int at;
    int atAfterReset;
    int frame;
    std::string_view jolt = {}; ///< the sound at which she twitches
};

constexpr Beat waking[] = {
    {200, 80, 0, "sndSoulHurt"},
    {343, 0, 0, "sndSoulHurt"},
    {486, 113, 1, "sndClick"},
    {639, 146, 2},
    {649, 156, 3},
    {654, 161, 4},
    {659, 166, 5},
};
/// She stands, and becomes the player.
constexpr int standsUp = 664;
constexpr int standsUpAfterReset = 171;
constexpr int framesOfTwitch = 3;

} // namespace

void objCorvieWakeUp::create() {
    global.armor_event = "Standup";
    // step() takes off 0.025 a frame and draw() caps the cover at 1, so from 3 the white stays
    // full for 80 frames and clears over the next 40; from 1 it starts to clear at once.
    glare_ = global.reset > 0 ? 1 : 3;
    staging_.start(&objCorvieWakeUp::wakingUp);
}

void objCorvieWakeUp::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
        case lieStill: shake = false; break;
    }
}

void objCorvieWakeUp::wakingUp() {
    const bool again = global.reset > 0; // someone who has seen it before gets up sooner
    for (const Beat& beat : waking) {
        if (staging_.at(again ? beat.atAfterReset : beat.at)) strikePose(beat.frame, beat.jolt);
    }
    if (staging_.at(again ? standsUpAfterReset : standsUp)) {
        staging_.stop();
        world().make<objMainChar>(position());
        global.event = StoryEvent::awake;
        destroy();
    }
}

void objCorvieWakeUp::strikePose(int pose, std::string_view jolt) {
    frame = pose;
    // A beat without a sound only changes the pose; a jolt also shakes her, until lieStill ends it
    // 3 frames later.
    if (jolt.empty()) return;
    audio().play(jolt);
    shake = true;
    setTimer(lieStill, framesOfTwitch);
}

void objCorvieWakeUp::draw(Painter& painter) {
    HeroineDouble::draw(painter);
    if (glare_ > 0) painter.cover(colours::white, std::min(glare_, 1.0));
}

void objBigEventMaker::create() {
    // wakingUp() leaves the event at awake, so on a later visit the sleeper is removed and the
    // player stands ready instead.
    if (world().inRoom("rmRRHBegin") && global.event > StoryEvent::asleep) {
        world().make<objMainChar>({320, 240});
        world().deactivateAll<objCorvieWakeUp>();
        if (global.event == StoryEvent::zibMet) world().make<objZibHiding>({476, 103});
    }
    if (world().inRoom("rmRRHZibmet") && global.event > StoryEvent::awake) world().deactivateAll<objZibOWFirstMeet>();
}

void objBigEventMaker::step() {
    if (world().inRoom("rmRRHLast") && global.event == StoryEvent::kingGone && player() && player()->y < 480) {
        freezeAndTalk();
        // Gone in the same step, or the talk would be opened again on the next frame that she
        // stands above 480.
        destroy();
    }
}

void objZibHiding::create() {
    frame = objZibOWFirstMeet::licking;
    depth = y; // behind the pillar
}

void objZibHiding::step() {
    if (canDo && player() && std::abs(player()->x - x) < 310) {
        // Cleared first so that the next frame does not start the slide again. At 8 a frame for 6
        // frames, it moves about 48 to the right.
        canDo = false;
        hspeed = 8;
        setTimer(hidden, 6);
    }
}

void registerOpening(ObjectTypes& types) {
    types.add<objCorvieWakeUp>("objCorvieWakeUp", still("sprCorvieStandup", depths::sceneCover));
    types.add<objBigEventMaker>("objBigEventMaker");
    types.add<objZibHiding>("objZibHiding", still("sprZibbieOW"));
}

} // namespace corvie
