#include "drive/Dodging.h"

#include <algorithm>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/Fight.h"
#include "battle/Soul.h"

namespace corvie {
namespace {

constexpr int foresight = 20; ///< frames
constexpr double soulPace = 4;
constexpr Box hitBox{-4, -4, 4, 4};
constexpr double wariness = 5; ///< pixels of clearance that it would like to have

struct Threat {
    const Bullet* bullet;
    Box reach; ///< it covers nothing outside this
    Point velocity;
    Point pull;
};

struct Plan {
    Point way;
    int frames; ///< after these it stands still
};

/// Stops adding up once the plan is no better than the best so far.
double dangerOf(const Plan& plan, Point at, const Box& room, const std::vector<Threat>& threats, double best) {
    double danger = 0;
    for (int frame = 1; frame <= foresight; ++frame) {
        const Point wanted = frame <= plan.frames ? at + plan.way * soulPace : at;
        const Point next{std::clamp(wanted.x, room.left, room.right), std::clamp(wanted.y, room.top, room.bottom)};
        const bool moving = next != at;
        at = next;
        for (const auto& [bullet, reach, velocity, pull] : threats) {
            const Box seenFromBullet = hitBox.moved(at - velocity * frame - pull * (frame * (frame + 1) / 2.0));
            if (!bullet->threatens(moving) || !seenFromBullet.grown(wariness).overlaps(reach) ||
                !bullet->covers(seenFromBullet.grown(wariness)))
                continue;
            danger += (bullet->covers(seenFromBullet) ? 1000.0 : 100.0) / frame;
        }
        if (danger >= best) return danger;
    }
    // All else being equal, it keeps its distance from bullets that have yet to move, and otherwise to the middle.
    for (const Threat& threat : threats) {
        if (threat.velocity == Point{}) danger += 60 / (10 + distance(at, threat.bullet->position()));
    }
    return danger + distance(at, room.centre()) / 100;
}

} // namespace

void Dodger::holdArrows(Point way) {
    const std::pair<Key, bool> arrows[] = {
        {Key::Left, way.x < 0}, {Key::Right, way.x > 0}, {Key::Up, way.y < 0}, {Key::Down, way.y > 0}};
    for (const auto& [key, down] : arrows) down ? game_.hold(key) : game_.release(key);
}

void Dodger::steerOneFrame() {
    std::vector<Threat> threats;
    std::map<const Instance*, Point> seen;
    for (const Bullet* bullet : game_.world.all<Bullet>()) {
        const auto before = lastSeen_.find(bullet);
        const bool movedByHand = bullet->speed() == 0 && before != lastSeen_.end();
        const Point velocity =
            movedByHand ? bullet->position() - before->second : Point{bullet->hspeed, bullet->vspeed};
        const Box bounds = bullet->shape().bounds();
        const Box reach = bounds.empty() ? Box{-1e6, -1e6, 1e6, 1e6} : bounds;
        threats.push_back({bullet, reach, velocity, polar(bullet->gravity, bullet->gravityDirection)});
        seen[bullet] = bullet->position();
    }
    lastSeen_ = std::move(seen);

    Plan best{};
    if (const auto* soul = game_.world.first<objSoul>()) {
        const Box room = soul->fight().box().inside().grown(-8);
        double least = dangerOf(best, soul->position(), room, threats, HUGE_VAL);
        for (int heading = 0; heading < 360 && least > 0.2; heading += 45) {
            const Point along = polar(1, heading);
            for (const int frames : {2, 5, 10, foresight}) {
                const Plan plan{{std::round(along.x), std::round(along.y)}, frames};
                const double danger = dangerOf(plan, soul->position(), room, threats, least);
                if (danger < least) std::tie(least, best) = std::pair(danger, plan);
            }
        }
    }
    holdArrows(best.way);
    game_.wait(1);
}

} // namespace corvie
