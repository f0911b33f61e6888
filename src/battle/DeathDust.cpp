/*
 * Turns a sprite into drifting dust and settles what a kill changes. DeathDust picks the colour,
 * has objPixelDeath copy its picture, runs its toll and goes; the dust lives on as an instance of
 * its own, released from top to bottom by an objLineDeath.
 */
#include "battle/DeathDust.h"

#include "battle/Fight.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

constexpr int cell = 2;
constexpr int darkestLit = 48;

} // namespace

// Samples the picture once per cell on the scaled sprite, mapping each cell back to a source
// pixel. In a picture 100 wide whose frame starts at column 40, at scale 2, the cell 4 down and 6
// across reads row 2, column 43: index 243.
objPixelDeath& objPixelDeath::of(const Instance& picture, DustFrom from) {
    const Sprite& sprite = *picture.sprite();
    const std::vector<bool> solid =
        picture.world().assets().opaquePixels(sprite.picture, from == DustFrom::litPixels ? darkestLit : 0);
    const int firstColumn = sprite.frameRect(picture.frame).x;
    const Point corner = picture.position() - Point{sprite.origin.x * picture.xscale, sprite.origin.y * picture.yscale};

    auto& dust = picture.world().make<objPixelDeath>(picture.position());
    dust.depth = picture.depth;
    dust.blend = picture.blend;
    dust.line_ = picture.world().make<objLineDeath>({picture.x, corner.y});
    for (int down = 0; down < sprite.height * picture.yscale; down += cell) {
        const int rowStart = static_cast<int>(down / picture.yscale) * sprite.picture.width + firstColumn;
        for (int across = 0; across < sprite.width * picture.xscale; across += cell) {
            if (solid[rowStart + static_cast<int>(across / picture.xscale)]) {
                dust.pieces_.push_back({.position = corner + Point{1.0 * across, 1.0 * down}});
            }
        }
    }
    return dust;
}

void objPixelDeath::step() {
    const objLineDeath* line = line_.get();
    for (Piece& piece : pieces_) {
        if (piece.fading == 0) {
            // Pieces are stored row by row, so the first waiting one below the line means that all
            // later ones wait too. Anything that reorders pieces_ would break this. Once the line
            // is gone, every waiting piece is released.
            if (line && piece.position.y > line->y + line->vspeed) break;
            // Must not be 0, which marks a waiting piece. At 0.06 a piece falls below 0.1 on its
            // 16th step.
            piece.fading = chance().whole(3, 10) * 0.02;
            piece.speed = {chance().pick({-2.0, -1.0, -0.5, 0.5, 1.0, 2.0}), -1.0 * chance().whole(1, 4)};
        }
        piece.position = piece.position + piece.speed;
        piece.alpha -= piece.fading;
    }
    std::erase_if(pieces_, [](const Piece& piece) { return below(piece.alpha, 0.1); });
    if (pieces_.empty()) destroy();
}

void objPixelDeath::draw(Painter& painter) {
    for (const Piece& piece : pieces_) {
        painter.rectangle(Box{0, 0, cell, cell}.moved(piece.position), blend, piece.alpha);
    }
}

void DeathDust::create() {
    const auto* battle = world().first<objFight>();
    // Has to be set before the dust is made, since the dust copies the blend. In a battle the
    // enemy's colour wins; outside one the tint counts only with the flavour setting on.
    blend = battle ? battle->enemyColour() : global.flavor ? tint_ : colours::white;
    objPixelDeath::of(*this);
    toll_(world());
    destroy();
}

void leavePacifistRoute() {
    if (global.route == Route::pacifist) global.route = Route::neutral;
}

void countFirstAreaKill(World& /*world*/) {
    --global.area1monsters;
    ++global.kills;
    leavePacifistRoute();
}

void countSecondAreaKill(World& /*world*/) {
    if (!global.borvalAlive) {
        --global.area2monsters;
        ++global.kills;
    }
    // Outside the condition on purpose: the route changes even when the kill is not counted.
    leavePacifistRoute();
}

void registerDeathDust(ObjectTypes& types) {
    types.add<objPixelDeath>("objPixelDeath");
    types.add<objLineDeath>("objLineDeath", {.visible = false});
}

} // namespace corvie
