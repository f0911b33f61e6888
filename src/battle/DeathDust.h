#pragma once

#include <string>
#include <vector>

#include "battle/BattleObject.h"

namespace corvie {

/// Which pixels of a picture turn to dust.
enum class DustFrom {
    litPixels, ///< all but the black ones, so that a face is still a face
    silhouette,
};

/// The unseen line that sweeps down over a picture's dust and sets it drifting.
class objLineDeath final : public Instance {
    enum Timer { end };

    void create() override {
        vspeed = 6;
        setTimer(end, 120);
    }
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case end: destroy(); break;
        }
    }
};

/// The dust of one picture: a piece for each 2×2 cell. Each piece that its line passes drifts up and fades. It works
/// outside battles too.
class objPixelDeath final : public Instance {
public:
    objPixelDeath() = default;
    /// Takes the place of what the instance shows now: its sprite's frame at its scale, at its depth, in its blend.
    static objPixelDeath& of(const Instance& picture, DustFrom from = DustFrom::litPixels);

    std::size_t pieceCount() const { return pieces_.size(); }

private:
    struct Piece {
        Point position;
        Point speed;
        double alpha = 1;
        double fading = 0; ///< 0 until the line has passed
    };

    void step() override;
    void draw(Painter& painter) override;

    std::vector<Piece> pieces_; ///< row by row
    Handle<objLineDeath> line_;
};

/// An enemy's death, made where its body stood: turns its own sprite to dust and counts the kill, all at once.
/// The body's hurt sprite serves well as that sprite:
///
///     types.add<DeathDust>("objPondrelDeath", bodyData("sprPondrelHurt", 0), countFirstAreaKill);
class DeathDust : public Instance {
public:
    using Toll = void (*)(World&);

    explicit DeathDust(Toll toll, Colour tint = colours::white) : toll_(toll), tint_(tint) {}

protected:
    void create() override;

private:
    Toll toll_;
    Colour tint_; ///< for a death outside a battle, while the flavour setting is on
};

/// Any killing ends the Pacifist route.
void leavePacifistRoute();
void countFirstAreaKill(World& world);
/// The second area's monsters are only counted once the king is dead.
void countSecondAreaKill(World& world);

class ObjectTypes;

void registerDeathDust(ObjectTypes& types);

} // namespace corvie
