#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "drive/Harness.h"
#include "state/Floor.h"

namespace corvie {

/// How a walk ended. True if she got there: `ASSERT_TRUE(walk) << walk`.
struct Walk {
    enum class End { arrived, scene, battle, gameOver, noWay };

    End end;
    std::string account; ///< "a battle takes control in rmRRHTown at (410, 360)"

    explicit operator bool() const { return end == End::arrived; }
};

std::ostream& operator<<(std::ostream& out, const Walk& walk);

/// Walks the heroine by the arrow keys alone, round walls and, where there is a way, round hazards and other exits;
/// over belts, ice and pads. Each walk first waits out a fade-in or a hand-back, and stops as soon as something else
/// takes control; ask for it again afterwards and it goes on from wherever she is.
class Walker {
public:
    explicit Walker(Harness& game) : game_(game) {}

    /// To within one step of the place.
    Walk walkTo(Point place);
    /// Through the exit marker or white transfer that leads there, until the room has changed.
    Walk leaveFor(std::string_view room);
    /// Up to an instance of the type, facing it: any, or the one nearest a place.
    Walk face(std::string_view typeName, std::optional<Point> near = std::nullopt);
    /// Faces it and presses Z. This is also the way through a door. Where the thing would not yet see her probe on it,
    /// the press waits a frame for the probe to catch up with her.
    Walk use(std::string_view typeName, std::optional<Point> near = std::nullopt);

private:
    Walk walkUntil(const Floor::Goal& goal, const std::string& aim);
    bool follow(const std::vector<Floor::Step>& way);
    void waitOutHazard(Point next);
    void take(Point arrows);
    void settle();
    bool free();
    Walk ended(Walk::End end, const std::string& what);
    Walk interrupted();

    Harness& game_;
};

/// Whether she is still arriving in the room or being handed back, so that the game is about to let her walk.
bool aboutToBeFreed(objMainChar& player);
/// Whether the step leaves her standing with her probe on the thing.
bool endsFacing(const Floor::Step& step, const Shape& thing);
/// The room to which the step leads; empty if it is no exit, or one that leads nowhere.
std::string_view roomBehind(const objMainChar& player, const Floor::Step& step);
/// "(410, 360)"
std::string describe(Point place);

} // namespace corvie
