#pragma once

#include "battle/BattleObject.h"

namespace corvie {

/// The white frame: wide for the menus and the player's attack, a square for the enemy's.
class objBattleGround final : public BattleObject {
public:
    static constexpr double minimumX = 70;
    static constexpr double maximumX = 310;
    static constexpr double y1 = 70; ///< half the height
    static constexpr double wallThickness = 6;

    double x1 = maximumX; ///< half the width
    double change = 15;   ///< the next step of a resize

    void narrow() { resizeTo(minimumX); }
    void widen() { resizeTo(maximumX); }
    void snapOpen();
    /// Stops a resize that many frames from now, wherever it has got to.
    void stopIn(int frames) { setTimer(halt, frames); }

    /// The room between the walls.
    Box inside() const { return Box{x - x1, y - y1, x + x1, y + y1}.grown(-wallThickness / 2); }

private:
    enum Timer { resize = 0, halt = 11 };

    void create() override;
    void onTimer(int timer) override;
    void draw(Painter& painter) override;
    void resizeTo(double halfWidth);

    double goal_ = maximumX;
};

/// The four walls follow the frame and reach far past its corners. Bullets ask `touching<objBGdown>()`.
class BoxWall : public BattleObject {
protected:
    explicit BoxWall(Point outward) : outward_(outward) {}

private:
    void create() override;
    void step() override;

    Point outward_;
};

struct objBGup final : BoxWall {
    objBGup() : BoxWall({0, -1}) {}
};
struct objBGdown final : BoxWall {
    objBGdown() : BoxWall({0, 1}) {}
};
struct objBGright final : BoxWall {
    objBGright() : BoxWall({1, 0}) {}
};
struct objBGleft final : BoxWall {
    objBGleft() : BoxWall({-1, 0}) {}
};

/// Hides the room: black, with the stage on it unless the enemy does without.
class objBattleBack final : public BattleObject {
    void draw(Painter& painter) override;
};

class ObjectTypes;

void registerBattleBox(ObjectTypes& types);

} // namespace corvie
