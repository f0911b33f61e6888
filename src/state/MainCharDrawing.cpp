/*
 * Picks the heroine's sprite and paints her in layers: shadow and body, danger look, soul, water,
 * armour, and the soul once more. The facing in global.dir selects the sprites, and alp sets how
 * strongly the danger look and the soul show.
 */
#include "state/ArmorOverlay.h"
#include "state/DangerLook.h"
#include "state/MainChar.h"

namespace corvie {
namespace {

std::string walkName() {
    return "spr_Corvie_" + facingDigit(global.dir);
}

std::string dangerSuffix() {
    return global.genocide() ? "_danger_geno" : "_danger";
}

} // namespace

void objMainChar::chooseSprite() {
    // On this route the sprite is set even in a cutscene, replacing the one that march chose.
    if (global.genocide()) {
        setSprite(global.dir == Facing::up ? walkName() : walkName() + "_geno");
        xscale = 2;
    } else if (gameplayOnly) {
        setSprite(walkName());
    }
}

void objMainChar::draw(Painter& painter) {
    drawBody(painter);
    drawDangerOverlay(painter);
    drawSoul(painter);
    // waterCount_ runs from 0 to 19, so the index goes from 0 to 3.8 and each picture lasts five
    // frames.
    if (water) painter.sprite("sprWaterRiddle", waterCount_ / 5.0, position(), {.scale = 2});
    drawWornArmor(painter);
    drawSoul(painter); // over the armour too, which also brings it in faster than the rest
}

void objMainChar::drawBody(Painter& painter) const {
    if (jumpstate != Jump::flying && !water && !overall) {
        painter.sprite("sprCorvieShadow", 0, position(), {.scale = 2, .alpha = 0.35 * alpha});
    }
    if (spookydance) {
        painter.sprite(alp == 0 ? "sprCorvieSpookyDance" : "sprCorvieSpookyDanceO", si_, position(), {.scale = 2});
    } else {
        painter.self(*this);
    }
}

void objMainChar::drawDangerOverlay(Painter& painter) const {
    // The overlay is painted with alp in place of her own alpha, so it is left out while she is
    // partly transparent.
    if (alp == 0 || alpha != 1 || spookydance) return;
    Look look = lookOf(*this);
    look.alpha = alp;
    painter.sprite(walkName() + dangerSuffix(), frame, position(), look);
}

void objMainChar::drawSoul(Painter& painter) const {
    if (alp != 0) painter.sprite("sprSoul", wornSoulFrame + (!canHurt && soulIm_ ? 1 : 0), position(), {.alpha = alp});
}

void objMainChar::drawWornArmor(Painter& painter) const {
    const std::string pose = spookydance ? "spookydance" : facingDigit(global.dir);
    // Facing right with the danger look on, the pose is "1_danger", or "1_danger_geno" on the
    // genocide route.
    drawArmor(world(), painter, alp == 0 ? pose : pose + dangerSuffix(), spookydance ? si_ : frame, position(), alpha);
}

} // namespace corvie
