/*
 * Registers the scenery of the ruins and gives the moving pieces their behaviour. Most entries are
 * plain Decoration objects that differ in sprite and sorting; the waterfall, webs, torches and
 * rooftops have classes of their own. Webs and torches ask the host for the month when they are
 * made.
 */
#include "world/ruins/Decorations.h"

#include "runtime/ObjectTypes.h"
#include "world/common/Figures.h"

namespace corvie {

void objRRHWaterfall::create() {
    // The base sorts the tile; overriding create without this call would lose that.
    Decoration::create();
    frameSpeed = yscale < 0 ? -0.4 : 0.4;
}

void objSpiderWeb::create() {
    frame = world().host().inOctober() ? 1 : 0;
    depth = y + 60;
}

void objTorch::create() {
    if (world().host().inOctober()) setSprite("sprTorchHalloween");
    depth = -y;
}

void objTorch::draw(Painter& painter) {
    constexpr int framesPerFlame = 5;
    constexpr int flames = 4;
    painter.self(*this);
    if (age_ < framesPerFlame) return;
    // For the first five steps there is no flame. At age 5 flicker is 0, which gives frame 1; at
    // age 25 it is 4, which gives frame 1 again but mirrored. The whole cycle takes 40 steps.
    const int flicker = age_ / framesPerFlame - 1;
    const bool mirrored = flicker / flames % 2 == 1;
    painter.sprite(*sprite(), 1 + flicker % flames, position(), {.scale = 2, .xscale = mirrored ? -1.0 : 1.0});
}

void objTownBGControl::step() {
    constexpr double shares[] = {0.5, 0.4, 0.3};
    std::vector<Background>& rows = world().backgrounds();
    // Stops at the shorter of the two lists, so a room with fewer rows is fine. With the view at
    // 200 the rows stand at 100, 80 and 60.
    for (std::size_t row = 0; row < std::min(rows.size(), std::size(shares)); ++row)
        rows[row].x = view().x * shares[row];
}

void objFakeScreen::onKeys() {
    if (keys().pressed(Key::Right)) world().goAlongRoomOrder(1);
}

void registerDecorations(ObjectTypes& types) {
    types.add<Decoration>("objRRHWaterSide", animated("sprRRHWaterSide", 0.2), Sorting::onWall);
    types.add<objRRHWaterfall>("objRRHWaterfall", still("sprRRHWaterfall"));
    types.add<Decoration>("objRRHWaterfallDown", animated("sprRRHWaterfallDown", 0.4), Sorting::standing);
    types.add<Decoration>("objRRHLeavesWater", animated("sprRRHLeavesWater", 0.15, floorDepth), Sorting::asPlaced);
    types.add<objSpiderWeb>("objSpiderWeb", still("sprSpiderWeb"));
    types.add<objSpiderWeb>("objSpiderWebBottom", still("sprSpiderWebBottom"));
    types.add<Decoration>("obj_WizardLamp", obstacle("sprWizardLamp"), Sorting::standing);
    types.add<Decoration>("obj_Ruins_Statue", obstacle("sprRuinsStatue"), Sorting::standing);
    types.add<Decoration>("objAstroTower", still("sprAstroTower"), Sorting::standing);
    types.add<Decoration>("objRRHHouse", obstacle("sprRRHHouse"), Sorting::onWall);
    types.add<objTorch>("objTorch", still("sprTorch"));
    types.add<objTownBGControl>("objTownBGControl");
    types.add<objFakeScreen>("objFakeScreen");
}

} // namespace corvie
