/*
 * Records one enemy turn frame by frame, then searches the soul's possible positions for a way
 * through it. The constructor plays the turn out with the soul left where it is, and keeps for
 * each frame and cell whether a bullet would hit there and how near one comes. That uses up the
 * turn, so a course has to be run in another game brought to the same state. untouched looks for a
 * course at a given margin, widestMargin bisects over it, and leastHurt counts the fewest hits;
 * both searches work forward and trace one path back.
 */
#include "drive/Foresight.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleBox.h"
#include "battle/Bullet.h"
#include "battle/Fight.h"
#include "battle/Soul.h"
#include "runtime/Fault.h"

namespace corvie {
namespace {

constexpr int pace = 4;
constexpr int slowPace = 2;     ///< with X held
constexpr int unhurtable = 29;  ///< frames after a hit in which nothing can hurt the soul
constexpr float farAway = 1000; ///< the gap where no bullet is near
// Marks steps and hit counts alike. The largest packed step is 8 * 9 + 8 + 81 = 161, so no step
// can be mistaken for it.
constexpr std::uint8_t unreached = 255;

constexpr Key arrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};

/// How a frame's step is kept: the cells moved by on each axis, and in the search for the fewest hits, whether the
/// soul was still unhurtable for one more frame before it.
std::uint8_t packStep(int across, int down, bool wasUnhurtable = false) {
    // Each axis runs from -4 to 4 and is shifted to 0 to 8, a digit in base 9. Across 4 and down
    // -2 give 8 * 9 + 2 = 74, or 155 with the flag; unpackStep takes 155 % 81 = 74 apart into 8
    // and 2 again.
    return static_cast<std::uint8_t>((across + pace) * 9 + (down + pace) + (wasUnhurtable ? 81 : 0));
}

struct Step {
    int across, down;
    bool wasUnhurtable;
};

Step unpackStep(std::uint8_t packed) {
    const bool wasUnhurtable = packed >= 81;
    const int step = packed % 81;
    return {step / 9 - pace, step % 9 - pace, wasUnhurtable};
}

} // namespace

void run(Harness& game, const Course& course) {
    for (const Hold& hold : course) {
        // Must keep the order of the arrows array: left, right, up, down.
        const bool down[] = {hold.across<0, hold.across> 0, hold.down<0, hold.down> 0};
        for (int arrow = 0; arrow < 4; ++arrow) down[arrow] ? game.hold(arrows[arrow]) : game.release(arrows[arrow]);
        hold.slow ? game.hold(Key::X) : game.release(Key::X);
        game.wait(1);
    }
    for (const Key key : arrows) game.release(key);
    game.release(Key::X);
}

Foresight::Foresight(Harness& game, bool slowToo) {
    auto* soul = game.world.first<objSoul>();
    const Instance* mask = game.world.first("objSoulMask");
    if (!soul || !mask) throw Fault("there is no soul to plan for");
    // The search takes each frame's step to depend on that frame's keys alone, and to be free on
    // both axes.
    if (soul->color != SoulColour::red || soul->mode != SoulMode::free || soul->moving()) {
        throw Fault("only a red soul at rest can be planned for");
    }
    // Full pace comes first, so courseAlong holds X only where no full-paced move makes the same
    // step. Standing still is listed once, which leaves 9 moves, or 17 with the slow ones.
    for (const bool slow : {false, true}) {
        if (slow && !slowToo) break;
        for (int down = -1; down <= 1; ++down) {
            for (int across = -1; across <= 1; ++across) {
                if (slow && across == 0 && down == 0) continue;
                const int by = slow ? slowPace : pace;
                moves_.push_back({across * by, down * by, {across, down, slow}});
            }
        }
    }

    // The walls hold the soul in on each axis, and it starts on a whole pixel, so whole pixels are all it can reach.
    const Box room = soul->fight().box().inside();
    const Box heart = soul->shapeAt({}).bounds();
    // The position of cell (0, 0), the first whole pixel at which the heart is inside. With a room
    // from 100 to 200 and a heart from -8 to 8 it is 108, the last is 192, and there are 85
    // columns.
    const Point first{std::ceil(room.left - heart.left), std::ceil(room.top - heart.top)};
    columns_ = static_cast<int>(std::floor(room.right - heart.right) - first.x) + 1;
    rows_ = static_cast<int>(std::floor(room.bottom - heart.bottom) - first.y) + 1;
    if (soul->x != std::round(soul->x) || soul->y != std::round(soul->y)) throw Fault("the soul is between pixels");
    start_ = cell(static_cast<int>(soul->x - first.x), static_cast<int>(soul->y - first.y));
    const Box hitBox = mask->shapeAt({}).bounds();

    const auto soulAt = [&](int column, int row) { return first + Point{double(column), double(row)}; };
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    // The soul is looked up anew each round because the wait may have destroyed it. It stands
    // still throughout, so the record holds for another path only as far as the bullets fly the
    // same.
    for (; soul && soul->fight().gact == BattleState::fightBack; soul = game.world.first<objSoul>()) {
        soul->canHurt = false;
        game.wait(1);
        // The frame in which the turn ends has no hits in it.
        if (!game.world.exists<objSoul>()) break;
        std::vector<std::uint8_t>& hit = hit_.emplace_back(cells, 0);
        std::vector<float>& gap = gap_.emplace_back(cells, farAway);
        for (const Bullet* bullet : game.world.all<Bullet>()) {
            if (!bullet->armed()) continue;
            const Box bounds = bullet->shape().bounds();
            if (bounds.empty()) continue;
            // Only the cells near enough to matter to the margin are looked at.
            const Box near = bounds.grown(farEnough);
            const int fromColumn = std::max(0, static_cast<int>(std::floor(near.left - hitBox.right - first.x)));
            const int toColumn =
                std::min(columns_ - 1, static_cast<int>(std::ceil(near.right - hitBox.left - first.x)));
            const int fromRow = std::max(0, static_cast<int>(std::floor(near.top - hitBox.bottom - first.y)));
            const int toRow = std::min(rows_ - 1, static_cast<int>(std::ceil(near.bottom - hitBox.top - first.y)));
            for (int row = fromRow; row <= toRow; ++row) {
                for (int column = fromColumn; column <= toColumn; ++column) {
                    const Box box = hitBox.moved(soulAt(column, row));
                    // The largest separation on either axis, not the straight distance: boxes 3
                    // apart across and 4 down give 4. Below zero it is how deep the boxes overlap.
                    const double apart = std::max({bounds.left - box.right, box.left - bounds.right,
                                                   bounds.top - box.bottom, box.top - bounds.bottom});
                    float& nearest = gap[static_cast<std::size_t>(cell(column, row))];
                    nearest = std::min(nearest, static_cast<float>(apart));
                    if (apart > 0 || !bullet->covers(box)) continue;
                    // Bit 1 is a hit on a soul at rest and bit 2 on a moving one; hurts reads
                    // them. Bullets add to each other's bits.
                    hit[static_cast<std::size_t>(cell(column, row))] |=
                        (bullet->threatens(false) ? 1 : 0) | (bullet->threatens(true) ? 2 : 0);
                }
            }
        }
    }
}

int Foresight::moved(int from, const Move& move) const {
    // Against a wall a move is cut short, perhaps to nothing, and then counts as standing still
    // when hits are looked up.
    const int column = std::clamp(from % columns_ + move.across, 0, columns_ - 1);
    const int row = std::clamp(from / columns_ + move.down, 0, rows_ - 1);
    return cell(column, row);
}

Course Foresight::courseAlong(const std::vector<int>& path) const {
    Course course;
    for (std::size_t frame = 1; frame < path.size(); ++frame) {
        const auto move =
            std::ranges::find_if(moves_, [&](const Move& each) { return moved(path[frame - 1], each) == path[frame]; });
        course.push_back(move->hold);
    }
    return course;
}

bool Foresight::hurts(int frame, int at, bool moving) const {
    return (hit_[static_cast<std::size_t>(frame)][static_cast<std::size_t>(at)] & (moving ? 2 : 1)) != 0;
}

std::optional<Course> Foresight::untouched(double margin) const {
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    const auto clear = [&](int frame, int at, bool moving) {
        const float apart = gap_[static_cast<std::size_t>(frame)][static_cast<std::size_t>(at)];
        // A positive margin asks for no hit and that much gap, and zero only for no hit. A
        // negative one forgives shallow hits: at -2 an overlap of 1.5 passes and one of 3 does
        // not.
        if (margin > 0) return !hurts(frame, at, moving) && apart >= margin;
        return !hurts(frame, at, moving) || (margin < 0 && apart >= margin);
    };
    // For each frame and cell: how the soul got there, or unreached.
    std::vector<std::vector<std::uint8_t>> came(static_cast<std::size_t>(frames()) + 1,
                                                std::vector<std::uint8_t>(cells, unreached));
    came[0][static_cast<std::size_t>(start_)] = packStep(0, 0);
    for (int frame = 0; frame < frames(); ++frame) {
        const auto& here = came[static_cast<std::size_t>(frame)];
        auto& next = came[static_cast<std::size_t>(frame) + 1];
        for (int at = 0; at < columns_ * rows_; ++at) {
            if (here[static_cast<std::size_t>(at)] == unreached) continue;
            for (const Move& move : moves_) {
                const int to = moved(at, move);
                // A frame is judged at the cell the soul leaves, with whether it moves. The first
                // arrival at a cell is kept, since all that matters is that it can be reached.
                if (next[static_cast<std::size_t>(to)] != unreached || !clear(frame, at, to != at)) continue;
                // The step really made is stored, not the move wanted, so that the way back can
                // subtract it even where a wall cut it short.
                next[static_cast<std::size_t>(to)] =
                    packStep(to % columns_ - at % columns_, to / columns_ - at / columns_);
            }
        }
    }
    const auto& last = came.back();
    const auto end = std::ranges::find_if(last, [](std::uint8_t step) { return step != unreached; });
    if (end == last.end()) return std::nullopt;
    std::vector<int> path{static_cast<int>(end - last.begin())};
    for (int frame = frames(); frame > 0; --frame) {
        const Step step = unpackStep(came[static_cast<std::size_t>(frame)][static_cast<std::size_t>(path.back())]);
        path.push_back(path.back() - step.across - step.down * columns_);
    }
    std::ranges::reverse(path);
    return courseAlong(path);
}

double Foresight::widestMargin() const {
    // A wider margin is never easier, so halving works. The low end is a margin that has been met,
    // except that -8 is taken on trust and returned if nothing better is found.
    double low = -8;
    double high = farEnough;
    if (untouched(0)) {
        low = 0;
    } else {
        high = 0;
    }
    while (high - low > 0.25) {
        const double middle = (low + high) / 2;
        (untouched(middle) ? low : high) = middle;
    }
    return low;
}

Foresight::Plan Foresight::leastHurt() const {
    // The frames left unhurtable, 0 to 29, are part of the state: being hit early can be worth it
    // for the frames that follow.
    constexpr std::size_t states = unhurtable + 1;
    const int cells = columns_ * rows_;
    const auto index = [](int at, int left) {
        return static_cast<std::size_t>(at) * states + static_cast<std::size_t>(left);
    };
    std::vector<std::uint8_t> hits(index(cells, 0), unreached);
    hits[index(start_, 0)] = 0;
    std::vector<std::vector<std::uint8_t>> came(static_cast<std::size_t>(frames()) + 1);
    for (int frame = 0; frame < frames(); ++frame) {
        std::vector<std::uint8_t> next(hits.size(), unreached);
        std::vector<std::uint8_t>& steps = came[static_cast<std::size_t>(frame) + 1];
        steps.assign(hits.size(), unreached);
        for (int at = 0; at < cells; ++at) {
            int fewest = unreached;
            // A state is worth following only if no state of that cell with more frames to go has as few hits.
            for (int left = unhurtable; left >= 0; --left) {
                const int taken = hits[index(at, left)];
                // As fewest begins at unreached, this also skips states that were never reached.
                if (taken >= fewest) continue;
                fewest = taken;
                for (const Move& move : moves_) {
                    const int to = moved(at, move);
                    int after = taken;
                    int leftAfter = 0;
                    // A hit in frame 10 leaves 29 at the start of frame 11, which runs down to 0
                    // at frame 40; frames 11 to 39 cost nothing.
                    if (left > 0) {
                        leftAfter = left - 1;
                    } else if (hurts(frame, at, to != at)) {
                        after = taken + 1;
                        leftAfter = unhurtable;
                    }
                    std::uint8_t& best = next[index(to, leftAfter)];
                    if (after >= best) continue;
                    best = static_cast<std::uint8_t>(after);
                    // Both 1 and 0 frames left can lead to 0, so the flag records which it was.
                    steps[index(to, leftAfter)] =
                        packStep(to % columns_ - at % columns_, to / columns_ - at / columns_, left == 1);
                }
            }
        }
        hits = std::move(next);
    }
    const auto end = std::ranges::min_element(hits);
    Plan plan{.hits = *end};
    auto state = static_cast<std::size_t>(end - hits.begin());
    std::vector<int> path;
    for (int frame = frames(); frame > 0; --frame) {
        const auto at = static_cast<int>(state / states);
        const auto left = static_cast<int>(state % states);
        path.push_back(at);
        const Step step = unpackStep(came[static_cast<std::size_t>(frame)][state]);
        // Undoes the countdown: 29 can only come from a hit at 0, 1 to 28 come from one more, and
        // 0 comes from 1 or 0 as the flag says.
        const int leftBefore = left == unhurtable ? 0 : left > 0 ? left + 1 : step.wasUnhurtable ? 1 : 0;
        state = index(at - step.across - step.down * columns_, leftBefore);
    }
    // The loop adds a cell before stepping back from it, so the start cell is still to be added.
    path.push_back(static_cast<int>(state / states));
    std::ranges::reverse(path);
    plan.course = courseAlong(path);
    return plan;
}

} // namespace corvie
