/*
 * Gives battle objects their shared lookups and movement. The movement helpers only set speeds,
 * leaving the move itself to the instance.
 */
#include "battle/BattleObject.h"

#include <algorithm>

#include "battle/Fight.h"
#include "battle/Soul.h"
#include "runtime/Fault.h"

namespace corvie {

objFight& BattleObject::fight() const {
    if (auto* controller = world().first<objFight>()) return *controller;
    throw Fault(typeName() + " needs a battle");
}

Point BattleObject::soulPosition() const {
    const auto* soul = world().first<objSoul>();
    return soul ? soul->position() : boxCentre();
}

Point BattleObject::abreastOfSoul(double heading, double distance) const {
    // Steps back from the box's middle against the heading. For heading 0 and distance 200 the
    // start is 200 left of the middle, level with the soul. The tolerant comparison matters
    // because a vertical heading may leave a tiny x.
    const Point back = polar(-distance, heading);
    return same(back.x, 0) ? Point{soulPosition().x, boxCentre().y + back.y}
                           : Point{boxCentre().x + back.x, soulPosition().y};
}

void BattleObject::fade(double change) {
    alpha = std::min(alpha + change, 1.0);
    if (below(alpha, 0)) destroy();
}

void BattleObject::orbit(Point centre, double arc) {
    const double radius = distance(centre, position());
    if (same(radius, 0) || arc == 0) return stop();
    // Turns the arc length into degrees: 10 pixels at radius 100 is about 5.7. The radius is a
    // divisor, hence the guard above.
    easeToward(centre + polar(radius, directionTo(centre, position()) + arc * 360 / (2 * pi * radius)), 1);
}

void BattleObject::easeToward(Point target, double share) {
    hspeed = (target.x - x) * share;
    vspeed = (target.y - y) * share;
}

} // namespace corvie
