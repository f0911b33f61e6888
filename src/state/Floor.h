#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "runtime/Instance.h"

namespace corvie {

class objMainChar;
class SteamPad;

/// Where the heroine can get to in the room as it stands, by her own mask and her own way of moving: walls, belts, ice
/// and pads. It is a snapshot, good until the next frame.
class Floor {
public:
    /// What holding some arrow keys for one frame leads to, with any slide or flight that follows.
    struct Step {
        Point arrows; ///< -1, 0 or 1 on each axis
        Point to;
        const Instance* exit = nullptr; ///< what fires there
        const SteamPad* pad = nullptr;  ///< the one that threw her there
        bool harmful = false;           ///< it ends on a hazard, or slides over one
    };
    using Goal = std::function<bool(const Step&)>;

    explicit Floor(const objMainChar& player);

    bool free(Point place) const { return touched(place, Kind::wall) == nullptr; }
    /// The exit marker or white transfer that fires when she stands there, or null.
    const Instance* exitAt(Point place) const;
    /// Whether her feet would be wholly off the room.
    bool outside(Point place) const { return !feet_.moved(place).overlaps(room_); }

    /// The shortest way to a step that meets the goal, among those with the fewest steps on hazards. No way goes on
    /// past an exit or the edge of the room. A goal that is never met is shown everywhere she can get to.
    std::optional<std::vector<Step>> findWay(Point from, const Goal& goal) const;

private:
    enum class Kind { wall, exit, transfer, hazard, belt, ice, pad };
    struct Piece {
        Kind kind;
        const Instance* instance;
        Shape shape;
    };

    void add(Kind kind, const Instance& instance, const Box& placesAffected);
    const std::vector<Piece>& piecesNear(Point place) const;
    const Instance* touched(Point place, Kind kind) const;
    const SteamPad* padAt(Point place) const;

    Step take(Point from, Point arrows) const;
    Point walkingSpeeds(Point from, Point arrows) const;
    Point moved(Point from, Point& speeds) const;

    Box feet_; ///< from her position
    Box room_;
    Box searched_;
    int columns_;
    /// For each square of the room, the pieces that matter to a heroine who stands in it.
    std::vector<std::vector<Piece>> squares_;
};

} // namespace corvie
