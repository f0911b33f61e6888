#include "world/ruins/Opening.h"

#include "runtime/ObjectTypes.h"
#include "ui/Depths.h"
#include "world/common/Figures.h"
#include "world/ruins/FirstMeeting.h"

namespace corvie {
namespace {

struct Beat {
    int wait;           ///< frames since the beat before
    int waitAfterReset; ///< someone who has seen it before gets up sooner; 0 leaves the beat out
    int frame;
    std::string_view jolt = {}; ///< the sound at which she twitches
};

constexpr Beat waking[] = {
    {200, 80, 0, "sndSoulHurt"},
    {143, 0, 0, "sndSoulHurt"},
    {143, 33, 1, "sndClick"},
    {153, 33, 2},
    {10, 10, 3},
    {5, 5, 4},
    {5, 5, 5},
};
constexpr int framesOfLastPose = 5;
constexpr int framesOfTwitch = 3;

} // namespace

void objCorvieWakeUp::create() {
    global.armor_event = "Standup";
    glare_ = global.reset > 0 ? 1 : 3;
    awaitBeat();
}

void objCorvieWakeUp::onTimer(int timer) {
    if (timer == lieStill) {
        shake = false;
    } else if (beat_ < std::size(waking)) {
        playBeat();
    } else {
        world().make<objMainChar>(position());
        global.event = StoryEvent::awake;
        destroy();
    }
}

void objCorvieWakeUp::playBeat() {
    const Beat& beat = waking[beat_++];
    frame = beat.frame;
    if (!beat.jolt.empty()) {
        audio().play(beat.jolt);
        shake = true;
        setTimer(lieStill, framesOfTwitch);
    }
    awaitBeat();
}

void objCorvieWakeUp::awaitBeat() {
    for (; beat_ < std::size(waking); ++beat_) {
        const int wait = global.reset > 0 ? waking[beat_].waitAfterReset : waking[beat_].wait;
        if (wait > 0) return setTimer(nextBeat, wait);
    }
    setTimer(nextBeat, framesOfLastPose);
}

void objCorvieWakeUp::draw(Painter& painter) {
    HeroineDouble::draw(painter);
    if (glare_ > 0) painter.cover(colours::white, std::min(glare_, 1.0));
}

void objBigEventMaker::create() {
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
        destroy();
    }
}

void objZibHiding::create() {
    frame = objZibOWFirstMeet::licking;
    depth = y; // behind the pillar
}

void objZibHiding::step() {
    if (canDo && player() && std::abs(player()->x - x) < 310) {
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
