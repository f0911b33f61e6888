/*
 * Moves scenery against the camera and runs the weather over it. The parallax and the trees work
 * out their x afresh from the view in each step, so no error builds up; the dust and the storm
 * advance a counter in step and draw from it in view coordinates. Only the storm looks at the
 * heroine.
 */
#include "world/karnox/Backdrops.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "world/common/Figures.h"

namespace corvie {

void Parallax::slide() {
    std::vector<Background>& backgrounds = world().backgrounds();
    for (std::size_t i = 0; i < std::min(layers_, backgrounds.size()); ++i) backgrounds[i].x = view().x / 2;
}

void objForegroundTree::create() {
    placedX_ = x;
    step();
}

void objForegroundTree::step() {
    // This adds to the view's own motion: when the view goes 100 right, the tree goes 60 left and
    // so crosses 160 of the screen.
    x = placedX_ - 0.6 * view().x;
    depth = -y - 900;
}

void objKarnoxDesertDust::step() {
    scroll_ = (scroll_ + 1) % screenWidth;
}

void objKarnoxDesertDust::draw(Painter& painter) {
    painter.useViewCoordinates();
    const auto band = [&](double left, const Look& look) {
        // The second copy, one screen width on, stands where the first was due when scroll_ wraps
        // to 0, so the loop has no jump.
        for (const double at : {left, left + screenWidth}) painter.sprite("sprDesertDust", 0, {at, screenHeight}, look);
    };
    band(scroll_ - screenWidth, {.xscale = 2, .yscale = 2.25, .alpha = 0.6});
    band(-scroll_, {.xscale = 2, .yscale = 1.75});
}

void objKarnoxDesertStorm::step() {
    scroll_ = (scroll_ + 5) % screenWidth;
    const auto* heroine = world().first<objMainChar>();
    // Counts moving steps, not distance: about 154 of them take alp from 0 to 1, and those beyond
    // that must be walked back before the storm thins.
    if (heroine && heroine->x > 120 && heroine->hspeed != 0) alp += std::copysign(0.0065, heroine->hspeed);
}

void objKarnoxDesertStorm::draw(Painter& painter) {
    if (alp <= 0) return;
    painter.useViewCoordinates();
    for (const double left : {-scroll_, screenWidth - scroll_}) {
        painter.sprite("sprDesertStorm", 0, {left, 0}, {.alpha = std::min(alp, 1.0)});
    }
}

void objToxicLight::step() {
    yscale += shrinking_ ? -0.01 : 0.01;
    if (above(yscale, 2.25)) shrinking_ = true;
    if (below(yscale, 1.75)) shrinking_ = false;
    depth = -y;
}

void registerBackdrops(ObjectTypes& types) {
    types.add<Parallax>("objDesertBackground", {}, std::size_t{1});
    types.add<Parallax>("objCaveBGControl", {}, std::size_t{2});
    types.add<objForegroundTree>("objForegroundTree", still("sprForegroundTree"));
    types.add<objKarnoxDesertDust>("objKarnoxDesertDust", {.depth = weatherDepth});
    types.add<objKarnoxDesertStorm>("objKarnoxDesertStorm", {.depth = weatherDepth});
    types.add<objToxicLight>("objToxicLight", still("sprToxicLight"));
}

} // namespace corvie
