/*
 * Draws the darkening and the hit point box straight from the heroine's alp, so neither keeps a
 * state of its own, and neither shows when there is no heroine. The two touch zones only give
 * themselves a rectangle here. The soul's flash runs by itself once made, growing and fading over
 * her until it destroys itself.
 */
#include "state/DangerLook.h"

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

double dangerLevel(World& world) {
    const auto* player = world.first<objMainChar>();
    return player ? player->alp : 0;
}

} // namespace

void objDangerIn::create() {
    if (!area) area = Box{-40, -40, 40, 40};
}

void objDangerOut::create() {
    // An area is measured from the instance, so its own position is taken off: at (100, 50) in a
    // 640 by 480 room it runs from (-100, -50) to (540, 430).
    if (!area) area = Box{-x, -y, world().room().width - x, world().room().height - y};
}

void objPlayerBlackScreen::draw(Painter& painter) {
    const double darkness = dangerLevel(world()) - 0.5;
    if (above(darkness, 0)) painter.cover(colours::black, darkness);
}

void objPlayerHpBox::draw(Painter& painter) {
    const double level = dangerLevel(world());
    if (level == 0) return;
    // At level 0.5 the top edge is at 477.5, at level 1 it is at 455.
    const double top = 500 - 45 * level;
    painter.useViewCoordinates();
    painter.roundedRectangle({530, top, 620, 500}, colours::black);
    painter.setFont("fntMarsBig");
    painter.text({540, top}, std::to_string(global.hp));
    painter.text({570, top}, "/");
    painter.text({585, top}, std::to_string(global.hpMax));
}

void objMainCharSoulBlink::create() {
    holdFrame(wornSoulFrame);
    depth = -y - 3;
    audio().play("sndBink");
}

void objMainCharSoulBlink::step() {
    setScale(xscale + 0.1);
    alpha -= 0.1;
    if (below(alpha, 0)) return destroy();
    if (const auto* player = world().first<objMainChar>()) moveTo(player->position());
    depth = -y - 3;
}

void registerDangerLook(ObjectTypes& types) {
    types.add<objDangerIn>("objDangerIn");
    types.add<objDangerOut>("objDangerOut");
    types.add<objPlayerBlackScreen>("objPlayerBlackScreen");
    types.add<objPlayerHpBox>("objPlayerHpBox", {.depth = depths::hpBox});
    types.add<objMainCharSoulBlink>("objMainCharSoulBlink", {.sprite = "sprSoul"});
}

} // namespace corvie
