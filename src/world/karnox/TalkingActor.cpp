/*
 * Lets the heroine start a talk by pressing accept while touching the actor, and turns him to her
 * while it lasts.
 */
#include "world/karnox/TalkingActor.h"

#include "ui/Keys.h"

namespace corvie {

void TalkingActor::step() {
    if (const objMainChar* heroine = player()) {
        if (talking && distance(position(), heroine->position()) < 200) face(heroine->position());
        if (canTalk && heroine->canMove && acceptPressed(keys()) && touching<objMainCharMask>()) {
            talking = true;
            freezeAndTalk();
        }
    }
    showWalk();
    if (below(alpha, 0)) destroy();
}

void TalkingActor::face(Point her) {
    // Bearings run counterclockwise from east, with up at 90. The borders 45 and 315 count as
    // right, 135 as left and 225 as down.
    const double bearing = directionTo(position(), her);
    if (!above(bearing, 45) || !below(bearing, 315)) {
        dir = Facing::right;
    } else if (below(bearing, 135)) {
        dir = Facing::up;
    } else {
        dir = below(bearing, 225) ? Facing::left : Facing::down;
    }
}

} // namespace corvie
