/*
 * Works out where each press of the arrows would take the heroine, and searches those moves for a
 * way to a goal. The constructor sorts walls, exits, hazards, belts, ice and pads into a grid by
 * the places where she would meet them, so touched and exitAt look through one square only. take
 * plays out one press, and findWay strings such steps together, breadth first. The grid holds
 * pointers to the room's instances, so it must not be used after they are gone, and a thing that
 * moves later stays filed under its old place.
 */
#include "state/Floor.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "runtime/Slide.h"
#include "state/Fades.h"
#include "state/FloorPieces.h"
#include "state/Hazard.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

constexpr double squareSize = 20;
/// Of the places in a cell of this size, a search goes on from the first alone. Any full step leaves the cell.
constexpr double cellSize = objMainChar::walkSpeed;
constexpr double marginRoundRoom = 60;
/// Pads may throw her round in a ring.
constexpr int mostCarriedMoves = 1000;

/// The last five are of use only on a belt.
constexpr Point allArrows[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
// Counts the leading entries of allArrows, so the four straight ones have to stay first.
constexpr int plainArrows = 4;

// The one extra square takes a place exactly on the far edge: 760 / 20 is 38, an index that needs
// 39 squares.
int count(double length, double size) {
    return static_cast<int>(length / size) + 1;
}

} // namespace

Floor::Floor(const objMainChar& player)
    : feet_(player.shapeAt({}).bounds()),
      room_{0, 0, player.world().room().width, player.world().room().height},
      searched_(room_.grown(marginRoundRoom)),
      columns_(count(searched_.width(), squareSize)),
      squares_(static_cast<std::size_t>(columns_) * count(searched_.height(), squareSize)) {
    // Turns a thing's box into the box of places for her origin at which her feet touch it: feet
    // from -10 to 10 and a wall from 100 to 120 give 90 to 130.
    const auto underfoot = [&](const Box& box) {
        return Box{box.left - feet_.right, box.top - feet_.bottom, box.right - feet_.left, box.bottom - feet_.top};
    };
    for (const Instance* it : player.world().all<Instance>()) {
        const Box bounds = it->shape().bounds();
        if (const auto* pad = dynamic_cast<const SteamPad*>(it)) {
            add(Kind::pad, *it, underfoot(Box::between(it->position(), it->position()).grown(pad->pull().radius)));
        }
        // Pads are dealt with above this line, as their pull counts even when their own shape is
        // empty.
        if (bounds.empty()) continue;
        if (it->solid && it != &player) add(Kind::wall, *it, underfoot(bounds));
        if (isA<ExitMarker>(*it)) add(Kind::exit, *it, bounds.grown(objMainChar::exitReach({}).radius));
        if (isA<objWhiteTransfer>(*it)) add(Kind::transfer, *it, underfoot(bounds));
        if (isA<Hazard>(*it)) add(Kind::hazard, *it, underfoot(bounds));
        if (isA<Belt>(*it)) add(Kind::belt, *it, underfoot(bounds));
        if (isA<Ice>(*it)) add(Kind::ice, *it, underfoot(bounds));
    }
}

void Floor::add(Kind kind, const Instance& instance, const Box& placesAffected) {
    const Box box = placesAffected.intersection(searched_).moved({-searched_.left, -searched_.top});
    if (box.empty()) return;
    const Piece piece{kind, &instance, instance.shape()};
    // count less one is the index of a square, so a box from 30 to 50 fills rows 1 and 2.
    for (int row = count(box.top, squareSize) - 1; row < count(box.bottom, squareSize); ++row) {
        for (int column = count(box.left, squareSize) - 1; column < count(box.right, squareSize); ++column) {
            squares_[row * columns_ + column].push_back(piece);
        }
    }
}

const std::vector<Floor::Piece>& Floor::piecesNear(Point place) const {
    static const std::vector<Piece> none;
    if (!searched_.contains(place)) return none;
    const int row = static_cast<int>((place.y - searched_.top) / squareSize);
    return squares_[row * columns_ + static_cast<int>((place.x - searched_.left) / squareSize)];
}

const Instance* Floor::touched(Point place, Kind kind) const {
    for (const Piece& piece : piecesNear(place)) {
        if (piece.kind == kind && piece.shape.overlaps(feet_.moved(place))) return piece.instance;
    }
    return nullptr;
}

const Instance* Floor::exitAt(Point place) const {
    for (const Piece& piece : piecesNear(place)) {
        if (piece.kind == Kind::exit && piece.shape.overlaps(objMainChar::exitReach(place))) return piece.instance;
    }
    return touched(place, Kind::transfer);
}

const SteamPad* Floor::padAt(Point place) const {
    for (const Piece& piece : piecesNear(place)) {
        if (piece.kind != Kind::pad) continue;
        // Only the nearest pad of all can take her, even where a farther one would reach her feet.
        const auto* nearest = piece.instance->world().nearest<SteamPad>(place);
        return Shape(feet_.moved(place)).overlaps(nearest->pull()) ? nearest : nullptr;
    }
    return nullptr;
}

Point Floor::walkingSpeeds(Point from, Point arrows) const {
    Point speeds = arrows * objMainChar::walkSpeed;
    if (arrows.y < 0 && !free({from.x, from.y - 1})) speeds.y = 0;
    for (const Piece& piece : piecesNear(from)) {
        if (piece.kind == Kind::belt && piece.shape.overlaps(feet_.moved(from))) {
            speeds = static_cast<const Belt*>(piece.instance)->carry(speeds, arrows);
        }
    }
    return speeds;
}

/// One frame's move, stopped at solids as the runtime stops her.
Point Floor::moved(Point from, Point& speeds) const {
    if (free(from + speeds)) return from + speeds;
    return slideAlongSolids(from, speeds, [this](Point place) { return free(place); });
}

// The walk comes first, then up to mostCarriedMoves rounds in which pads and ice carry her on.
// Harm met in one round stays in the step, while an exit is looked for only where she ends.
Floor::Step Floor::take(Point from, Point arrows) const {
    Point speeds = walkingSpeeds(from, arrows);
    Step step{.arrows = arrows, .to = moved(from, speeds)};
    if (piecesNear(step.to).empty()) return step;

    for (int i = 0; i < mostCarriedMoves; ++i) {
        if (const SteamPad* pad = padAt(step.to)) {
            step.pad = pad;
            step.to = pad->position() + pad->launch().flight;
            // She lands at rest, so ice at the landing does not carry her, but the next round can
            // still find another pad there.
            speeds = {};
            continue;
        }
        step.harmful = step.harmful || touched(step.to, Kind::hazard);
        if (speeds == Point{} || !touched(step.to, Kind::ice)) break;
        step.to = moved(step.to, speeds);
    }
    step.exit = exitAt(step.to);
    return step;
}

std::optional<std::vector<Floor::Step>> Floor::findWay(Point from, const Goal& goal) const {
    struct Node {
        Step step;
        std::size_t parent;
    };
    std::vector<Node> nodes{{{.to = from}, 0}};
    const auto wayTo = [&](const Step& last, std::size_t parent) {
        std::vector<Step> way{last};
        // Node 0 is the start and not a step, so the walk back through the parents stops before
        // it.
        for (; parent != 0; parent = nodes[parent].parent) way.push_back(nodes[parent].step);
        std::ranges::reverse(way);
        return way;
    };
    const int cellColumns = count(searched_.width(), cellSize);
    std::vector<char> seen(static_cast<std::size_t>(cellColumns) * count(searched_.height(), cellSize));
    const auto seenAt = [&](Point place) -> char& {
        const int row = static_cast<int>((place.y - searched_.top) / cellSize);
        return seen[row * cellColumns + static_cast<int>((place.x - searched_.left) / cellSize)];
    };

    // Harmful steps wait until there is nowhere else to go.
    std::deque<std::size_t> safe{0};
    std::deque<std::size_t> harmful;
    while (!safe.empty() || !harmful.empty()) {
        if (safe.empty()) std::swap(safe, harmful);
        const std::size_t index = safe.front();
        safe.pop_front();
        // This has to be a copy, since push_back below may move the nodes.
        const Point place = nodes[index].step.to;
        // Cells are marked when taken out and not when put in, so a harmful step still waiting
        // does not bar a safe one into the same cell. The start leaves its cell unmarked, so a
        // short step that stays inside it can still be searched from.
        if (index != 0 && std::exchange(seenAt(place), 1)) continue;
        const int choices = touched(place, Kind::belt) ? static_cast<int>(std::size(allArrows)) : plainArrows;
        for (int i = 0; i < choices; ++i) {
            const Step step = take(place, allArrows[i]);
            // The goal is asked first, so it may accept a step that the next test would not go on
            // from.
            if (goal(step)) return wayTo(step, index);
            // outside has to come before seenAt, which indexes its table without a range check.
            if (step.exit || outside(step.to) || (step.pad && !free(step.to)) || seenAt(step.to)) continue;
            (step.harmful ? harmful : safe).push_back(nodes.size());
            nodes.push_back({step, index});
        }
    }
    return std::nullopt;
}

} // namespace corvie
