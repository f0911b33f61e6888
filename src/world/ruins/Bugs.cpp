/*
 * Fills a room with bugs and steers them. A hive makes its bugs by type name and then destroys
 * itself. The swarm takes its bearings from the muskrat every few frames, while the wandering bugs
 * go from one random target to the next and turn from the heroine when she is near.
 */
#include "world/ruins/Bugs.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/Solid.h"
#include "world/ruins/Musklin.h"

namespace corvie {

void BugHive::create() {
    for (int left = chance().whole(fewest_, most_); left > 0; --left) {
        world().make(bugType_, {x + chance().real(-50, 50), y + chance().real(-50, 50)});
    }
    destroy();
}

void objNewBug::create() {
    holdFrame(1);
    setTimer(steer, 1);
}

void objNewBug::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case steer: steerAtThePrey(); break;
    }
}

void objNewBug::steerAtThePrey() {
    // Re-armed before the branches, so steering goes on every five frames. Without prey the bug
    // flies up; over dead prey it keeps its last heading.
    setTimer(steer, 5);
    const auto* prey = world().first<objMusklinBugged>();
    if (!prey) {
        vspeed = -12;
    } else if (!prey->dead()) {
        moveToward(prey->wound(6), 10);
    }
}

void objBug::step() {
    const auto* heroine = world().first<objMainChar>();
    if (panic_ && heroine) {
        moveToward(heroine->position(), pace_);
        // From 1 the pace drops to -1, -3, -5 and -7, where the clamp holds it. Afterwards it
        // regains 0.25 a step, 32 steps from -7 back to 1.
        pace_ -= 2;
        pickTarget();
    } else {
        pace_ += 0.25;
        moveToward(target_, pace_);
    }
    angle = direction();
    pace_ = std::clamp(pace_, -7.0, 1.0);
    panic_ = heroine && heroine->shape().overlaps(Circle{position(), 70});
    // The search cannot come back empty, as this bug is itself an objBug. Any bug at the target
    // makes this one choose another.
    if (distance(world().nearest<objBug>(target_)->position(), target_) <= 2) pickTarget();
    depth = y + 20;
}

void objBug::collide() {
    if (!touching<objSolid>()) return;
    stopAtSolids();
    pickTarget();
}

void objBug::pickTarget() {
    target_ = {chance().real(0, world().room().width), chance().real(0, world().room().height)};
}

void registerBugs(ObjectTypes& types) {
    types.add<BugHive>("objNewBugHive", {}, "objNewBug", 20, 20);
    types.add<objNewBug>("objNewBug", {.sprite = "sprBug", .depth = -5000});
    types.add<BugHive>("objBugHive", {}, "objBug", 15, 45);
    types.add<objBug>("objBug", {.sprite = "sprBug", .frameSpeed = 0});
}

} // namespace corvie
