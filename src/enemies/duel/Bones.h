#pragma once

#include "battle/Bullet.h"

namespace corvie {

/// The side of the box that something comes from, as the sign of its offset from the middle.
enum Side { fromLeft = -1, fromRight = 1 };

inline Side anySide(Chance& chance) {
    return chance.pick({fromLeft, fromRight});
}

/// A bone standing on `base`; with a negative height it hangs from there.
void drawBone(Painter& painter, Point base, double height, Colour colour);

/// A bone that stands on its position and crosses the box to the far wall.
class BoneColumn : public Bullet {
public:
    double yy = 0; ///< its height

    /// Sets off for the far wall.
    void cross(double pace) { hspeed = x < boxCentre().x ? pace : -pace; }
    bool covers(const Box& hitBox) const override { return column(0, yy).overlaps(hitBox); }

protected:
    /// The part of its line between those heights.
    Box column(double from, double to) const { return {x - 3, y - to, x + 2, y - from}; }
    void step() override;
    void draw(Painter& painter) override { drawBone(painter, position(), yy, blend); }
};

/// A bone from the floor and one from the ceiling, with a gap that begins `yy` above the floor.
class objBoneGate final : public BoneColumn {
public:
    static void send(World& world, Point base, double gapHeight, double pace = usualPace);

    bool covers(const Box& hitBox) const override;
    void hit(Instance& /*hitBox*/) override { soulHit(*this); }

private:
    static constexpr double usualPace = 4;
    static constexpr double gap = 30;
    static constexpr double top = 140;

    void create() override { cross(usualPace); }
    void draw(Painter& painter) override;
};

/// With the gates come `objOrangeBone`, `objBonespike` and the sign `objSunDOWN`, which are made by name.
void addBones(ObjectTypes& types);

} // namespace corvie
