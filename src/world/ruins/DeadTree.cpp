/*
 * Runs the tree that marks the first save spot, and its falling leaves. A timer drops each leaf
 * and arms itself for the next; the leaf then drifts, lands at a height chosen at its making, and
 * fades.
 */
#include "world/ruins/DeadTree.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "runtime/World.h"
#include "state/GlobalState.h"
#include "state/Solid.h"
#include "world/common/Figures.h"

namespace corvie {

void objDeadTree::create() {
    // Moves the story on from zibMet alone, so a later visit cannot set it back.
    if (global.event == StoryEvent::zibMet) global.event = StoryEvent::kingAtTheTree;
    global.savepoint = 0;
    global.place = "Re-ruined Home - Tree";
    awaitLeaf();
}

void objDeadTree::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case shed:
            world().make<objRHHLeafFall>(position() + Point{chance().real(-30, 30), chance().real(-150, -100)});
            awaitLeaf();
            break;
    }
}

void objDeadTree::awaitLeaf() {
    setTimer(shed, chance().whole(60, 160));
}

void objRHHLeafFall::create() {
    const auto* tree = world().first<objDeadTree>();
    groundY_ = (tree ? tree->y : y) + chance().real(10, 18);
    // Sorted by where it will land, not by its present height, so its place among the figures
    // stays the same as it falls.
    depth = -groundY_;
}

void objRHHLeafFall::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case fade:
            alpha -= 0.05;
            if (below(alpha, 0)) destroy();
            setTimer(fade, 1);
            break;
    }
}

void objRHHLeafFall::step() {
    if (landed_) {
        // Even at the full 4 sideways the skid ends within 40 steps, before the fade starts at 45.
        hspeed = std::max(hspeed - 0.1, 0.0);
    } else if (y > groundY_) {
        landed_ = true;
        vspeed = 0;
        frameSpeed = 0;
        setTimer(fade, 45);
    } else {
        hspeed = std::min(hspeed + 0.05, 4.0);
        vspeed += 0.05;
    }
}

void objRHHLeafFall::collide() {
    if (touching<objSolid>()) hspeed = 0;
}

void registerDeadTree(ObjectTypes& types) {
    types.add<objDeadTree>("objDeadTree", obstacle("sprDeadTree"));
    types.add<objRHHLeafFall>("objRHHLeafFall", animated("sprLeafFall", 0.2));
}

} // namespace corvie
