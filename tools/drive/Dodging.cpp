#include "drive/Dodging.h"

#include <algorithm>
#include <array>
#include <optional>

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
constexpr double openGround = 70;
constexpr double cornered = 15;  ///< a danger at which plans with a turn in them are worth the thought
constexpr std::size_t crowd = 3; ///< fewer bullets than this cannot corner it
constexpr Point ways[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// A bullet as it will be in some frame to come.
struct Threat {
    const Bullet* bullet;
    Point travel; ///< from where it is now
    Box near;     ///< a soul outside this has its clearance
    /// Plans cross the same places again and again, and an exact mask is slow to ask.
    mutable std::vector<std::pair<Point, double>> known;

    double dangerAt(Point soul) const {
        for (const auto& [place, danger] : known) {
            if (place == soul) return danger;
        }
        const Box seenFromBullet = hitBox.moved(soul - travel);
        const bool close = bullet->covers(seenFromBullet.grown(wariness));
        const double danger = !close ? 0 : bullet->covers(seenFromBullet) ? 1000 : 100;
        return known.emplace_back(soul, danger).second;
    }
};

struct Forecast {
    std::array<std::vector<Threat>, foresight> frames; ///< only what the soul could reach by then
    std::vector<Point> waiting;                        ///< bullets that have yet to move
    std::optional<Point> heap;                         ///< where gliding bullets come to rest
};

struct Plan {
    Point way;
    int frames = 0;
    Point then; ///< the way after those; none is to stand still
};

/// The share of its speed that a bullet keeps from frame to frame, if it is gliding to a stop; otherwise 1.
double dragOf(const Bullet& bullet, Point velocityBefore) {
    const Point velocity{bullet.hspeed, bullet.vspeed};
    if (bullet.gravity != 0 || velocityBefore == Point{}) return 1;
    const double share = bullet.speed() / distance({}, velocityBefore);
    return share > 0.8 && share < 1 && same(distance(velocityBefore * share, velocity), 0) ? share : 1;
}

void foresee(Forecast& forecast, const Bullet& bullet, Point velocity, double drag, Point soul, const Box& room) {
    if (velocity == Point{}) forecast.waiting.push_back(bullet.position());
    if (drag < 1) forecast.heap = bullet.position() + velocity * (drag / (1 - drag));
    const Box bounds = bullet.shape().bounds();
    const Box near = bounds.empty() ? Box{-1e6, -1e6, 1e6, 1e6} : bounds.grown(hitBox.right + wariness);
    const Point pull = polar(bullet.gravity, bullet.gravityDirection);
    Point travel;
    for (int frame = 0; frame < foresight; ++frame) {
        velocity = velocity * drag + pull;
        travel = travel + velocity;
        const Box reachable = Box::between(soul, soul).grown(soulPace * (frame + 1)).intersection(room);
        if (near.moved(travel).overlaps(reachable)) {
            forecast.frames[frame].push_back({&bullet, travel, near.moved(travel)});
        }
    }
}

/// Stops adding up once the plan is no better than the best so far.
double dangerOf(const Plan& plan, Point at, const Box& room, const Forecast& forecast, double best) {
    double danger = 0;
    for (int frame = 1; frame <= foresight; ++frame) {
        const Point wanted = at + (frame <= plan.frames ? plan.way : plan.then) * soulPace;
        const Point next{std::clamp(wanted.x, room.left, room.right), std::clamp(wanted.y, room.top, room.bottom)};
        const bool moving = next != at;
        at = next;
        for (const Threat& threat : forecast.frames[frame - 1]) {
            if (threat.near.contains(at) && threat.bullet->threatens(moving)) danger += threat.dangerAt(at) / frame;
        }
        if (danger >= best) return danger;
    }
    // All else being equal, it keeps its distance from bullets that have yet to move, and otherwise to the middle.
    for (const Point place : forecast.waiting) danger += 60 / (10 + distance(at, place));
    // Near a heap the gaps close, so there it makes for open ground.
    if (forecast.heap) return danger + std::max(openGround - distance(at, *forecast.heap), 0.0) / 4;
    return danger + distance(at, room.centre()) / 100;
}

Plan bestPlan(Point at, const Box& room, const Forecast& forecast) {
    Plan best;
    double least = dangerOf(best, at, room, forecast, HUGE_VAL);
    const auto consider = [&](const Plan& plan) {
        const double danger = dangerOf(plan, at, room, forecast, least);
        if (danger < least) std::tie(least, best) = std::pair(danger, plan);
    };
    if (least <= 0.2) return best;
    for (const Point way : ways) {
        for (const int frames : {1, 2, 3, 5, 10, foresight}) consider({way, frames});
    }
    for (const int frames : {2, 5, 9}) {
        if (least < cornered || forecast.frames.back().size() < crowd) break;
        for (const Point then : ways) {
            consider({{}, frames, then});
            for (const Point way : ways) consider({way, frames, then});
        }
    }
    return best;
}

} // namespace

void Dodger::holdArrows(Point way) {
    const std::pair<Key, bool> arrows[] = {
        {Key::Left, way.x < 0}, {Key::Right, way.x > 0}, {Key::Up, way.y < 0}, {Key::Down, way.y > 0}};
    for (const auto& [key, down] : arrows) down ? game_.hold(key) : game_.release(key);
}

void Dodger::steerOneFrame() {
    const auto* soul = game_.world.first<objSoul>();
    holdArrows(soul ? safestWay(*soul) : Point{});
    game_.wait(1);
}

Point Dodger::safestWay(const objSoul& soul) {
    const Box room = soul.fight().box().inside().grown(-8);
    Forecast forecast;
    std::map<const Instance*, Sighting> seen;
    for (const Bullet* bullet : game_.world.all<Bullet>()) {
        const Sighting now{bullet->position(), {bullet->hspeed, bullet->vspeed}};
        const auto found = lastSeen_.find(bullet);
        const Sighting before = found == lastSeen_.end() ? now : found->second;
        const bool movedByHand = bullet->speed() == 0;
        foresee(forecast, *bullet, movedByHand ? now.position - before.position : now.velocity,
                dragOf(*bullet, before.velocity), soul.position(), room);
        seen[bullet] = now;
    }
    lastSeen_ = std::move(seen);

    return bestPlan(soul.position(), room, forecast).way;
}

} // namespace corvie
