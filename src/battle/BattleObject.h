#pragma once

#include "runtime/World.h"
#include "ui/Depths.h"

namespace corvie {

class objFight;

/// The layers of the battle screen, back to front. All of them cover the room; curtains cover them.
namespace battleDepth {
constexpr double backdrop = depths::battle;
constexpr double body = depths::battle - 100;
constexpr double box = depths::battle - 200;
constexpr double screen = depths::battle - 300; ///< buttons, HP, texts and the bubble
constexpr double soul = depths::battle - 400;
constexpr double bullet = depths::battle - 500;
constexpr double effect = depths::battle - 600; ///< slash, damage number, dust
constexpr double gameOver = depths::battle - 700;
} // namespace battleDepth

/// Anything that belongs to a battle and is removed with it.
class BattleObject : public Instance {
public:
    /// The controller. Throws a Fault if no battle is on.
    objFight& fight() const;
    /// A place on the screen, in the room's coordinates.
    Point onScreen(Point place) const { return view() + place; }
    /// The middle of the battle box.
    Point boxCentre() const { return onScreen({320, 320}); }
    /// Where the soul is; between turns, the middle of the box.
    Point soulPosition() const;
    /// Where something starts that will cross the box along that axis heading and meet the soul: that far from the
    /// middle of the box.
    Point abreastOfSoul(double heading, double distance) const;

    /// Changes the alpha, up to 1 at most. Below 0 the object destroys itself.
    void fade(double change);
    /// Sets both speeds so that this frame's move is `arc` pixels round the centre, anticlockwise.
    void orbit(Point centre, double arc);
    /// Sets both speeds so that this frame's move is that share of the way to the target.
    void easeToward(Point target, double share);
};

} // namespace corvie
