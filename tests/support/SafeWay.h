#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/Fight.h"
#include "battle/Soul.h"
#include "drive/Harness.h"
#include "runtime/Fault.h"

namespace corvie {

/// The arrow to hold in each frame, if any.
using Way = std::vector<std::optional<Key>>;

/// Searches a way through an attack that does not aim at the soul. It watches the attack once and follows everywhere
/// that the soul could be by now, untouched. The way is only a guess until it is played in a second, equal battle.
class WayFinder {
public:
    explicit WayFinder(Harness& game) : game_(game) {}

    /// Empty if there is none.
    Way find(int frames) {
        steps_ = {{Step{.at = soul().position()}}};
        while (std::ssize(steps_) <= frames && soul().fight().gact == BattleState::fightBack) {
            soul().canHurt = false;
            game_.wait(1);
            if (!game_.world.exists<objSoul>()) break;
            spread();
            if (steps_.back().empty()) return {};
        }
        Way way;
        for (std::size_t frame = steps_.size() - 1, index = 0; frame > 0; --frame) {
            way.push_back(steps_[frame][index].key);
            index = steps_[frame][index].from;
        }
        std::ranges::reverse(way);
        return way;
    }

private:
    struct Step {
        Point at;
        double along = 0; ///< on the ring, the arc of the next frame
        std::optional<Key> key;
        std::size_t from = 0;
    };

    static constexpr double cell = 8; ///< of the places in one cell, only the first is followed
    static constexpr double ringRadius = 50;
    static constexpr Box hitBox{-4.5, -4.5, 4.5, 4.5};

    objSoul& soul() const {
        if (auto* soul = game_.world.first<objSoul>()) return *soul;
        throw Fault("there is no soul to find a way for in " + game_.world.room().name);
    }

    void spread() {
        const objSoul& watched = soul();
        const Box room = watched.fight().box().inside().grown(-8);
        const std::vector<Bullet*> bullets = game_.world.all<Bullet>();
        const bool drifts = watched.color == SoulColour::orange && watched.mode == SoulMode::free;
        std::set<std::tuple<int, int, double>> taken;
        std::vector<Step> reached;
        // Those that keep their key go first, or a cell would hold on to the one that is about to leave it.
        for (const bool turning : {false, true}) {
            for (std::size_t index = 0; index < steps_.back().size(); ++index) {
                const Step& from = steps_.back()[index];
                for (const auto& [key, way] : moves) {
                    if ((key != from.key) != turning || (!key && drifts)) continue;
                    Step to = moved(watched, from, way, room);
                    const std::tuple place{std::lround(to.at.x / cell), std::lround(to.at.y / cell), to.along};
                    if (taken.contains(place) || !safe(bullets, from.at, to.at, room)) continue;
                    to.key = key;
                    to.from = index;
                    taken.insert(place);
                    reached.push_back(to);
                }
            }
        }
        steps_.push_back(std::move(reached));
    }

    static Step moved(const objSoul& soul, const Step& from, Point way, const Box& room) {
        if (soul.mode == SoulMode::ring) {
            const bool arriving = !same(distance(from.at, room.centre()), ringRadius);
            const Point spoke = (arriving ? soul.position() : from.at) - room.centre();
            return {.at = room.centre() + rotated(spoke, from.along / radians(ringRadius)), .along = -4 * way.x};
        }
        if (soul.mode != SoulMode::free) return {.at = soul.position()};
        const Point wanted = from.at + way * (soul.color == SoulColour::orange ? objSoul::orangeSpeed : 4);
        return {.at = {std::clamp(wanted.x, room.left, room.right), std::clamp(wanted.y, room.top, room.bottom)}};
    }

    /// The hit box follows a frame behind the soul, and a wall stops the soul; both places and both rules must do.
    static bool safe(const std::vector<Bullet*>& bullets, Point from, Point to, const Box& room) {
        const bool moving = from != to;
        const bool stopped = !room.grown(-0.1).contains(to);
        for (const Bullet* bullet : bullets) {
            const bool harmful =
                bullet->armed() && (bullet->threatens(moving) || (stopped && bullet->threatens(false)));
            if (harmful && (bullet->covers(hitBox.moved(from)) || bullet->covers(hitBox.moved(to)))) return false;
        }
        return true;
    }

    static constexpr std::pair<std::optional<Key>, Point> moves[] = {
        {Key::Up, {0, -1}}, {Key::Down, {0, 1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {std::nullopt, {}}};

    Harness& game_;
    std::vector<std::vector<Step>> steps_;
};

inline void follow(Harness& game, const Way& way) {
    for (const auto& held : way) {
        for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right})
            key == held ? game.hold(key) : game.release(key);
        game.wait(1);
    }
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) game.release(key);
}

} // namespace corvie
