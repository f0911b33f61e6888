#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drive/Harness.h"

namespace corvie {

/// What the player holds in one frame: an arrow on each axis (-1, 0 or 1), and X for the slow pace.
struct Hold {
    int across = 0;
    int down = 0;
    bool slow = false;
};
using Course = std::vector<Hold>;

/// Plays a course from this frame on, one hold a frame, and lets go of everything after it.
void run(Harness& game, const Course& course);

/// Plans a whole enemy turn ahead, for attacks that pay no heed to the soul. It watches the turn once with the soul
/// held still and unhurt, notes in every frame each place where the hit box would be touched, and then searches every
/// course that a red soul could take through those frames, at either pace, hugging the walls or not.
///
/// The search is exact for the game's rules: the hit box is where the soul was at the start of the frame, the walls
/// stop the soul on each axis, and a hit leaves it unhurtable for 29 frames. A course is still only proved when it is
/// played in a second, equal battle.
class Foresight {
public:
    /// Watches the turn from this frame to its end. The soul must be red, free and at rest. Without `slowToo` the
    /// courses never hold X.
    explicit Foresight(Harness& game, bool slowToo = true);

    struct Plan {
        Course course;
        int hits = 0;
    };

    /// The course that takes the fewest hits.
    Plan leastHurt() const;
    /// A course that no bullet comes nearer than `margin` pixels to, measured between the bullets' bounds and the hit
    /// box; a negative margin lets them overlap it by that much. None if there is no such course.
    std::optional<Course> untouched(double margin = 0) const;
    /// The widest margin, to a quarter of a pixel, for which there is an untouched course; negative if there is none,
    /// and then it says how much smaller the hit box would have to be for one. Margins beyond `farEnough` are not told
    /// apart.
    double widestMargin() const;

    int frames() const { return static_cast<int>(hit_.size()); }

    static constexpr double farEnough = 40;

private:
    struct Move {
        int across, down;
        Hold hold;
    };

    int cell(int column, int row) const { return row * columns_ + column; }
    /// Where a move from that cell ends, against the walls.
    int moved(int from, const Move& move) const;
    /// The holds that walk the soul through those cells, one a frame, from the first.
    Course courseAlong(const std::vector<int>& path) const;
    /// Whether standing in that cell at the start of a frame costs a hit, moving or not.
    bool hurts(int frame, int at, bool moving) const;

    std::vector<Move> moves_;
    int columns_ = 0;
    int rows_ = 0;
    int start_ = 0;
    /// For each frame and cell, bit 0: hit if the soul keeps still in that frame, bit 1: hit if it moves.
    std::vector<std::vector<std::uint8_t>> hit_;
    /// For each frame and cell, how far the nearest bullet is from the hit box.
    std::vector<std::vector<float>> gap_;
};

} // namespace corvie
