#include "world/ruins/Decorations.h"

namespace corvie {

void objRRHWaterfall::create() {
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
    const int flicker = age_ / framesPerFlame - 1;
    const bool mirrored = flicker / flames % 2 == 1;
    painter.sprite(*sprite(), 1 + flicker % flames, position(), {.scale = 2, .xscale = mirrored ? -1.0 : 1.0});
}

void objTownBGControl::step() {
    constexpr double shares[] = {0.5, 0.4, 0.3};
    std::vector<Background>& rows = world().backgrounds();
    for (std::size_t row = 0; row < std::min(rows.size(), std::size(shares)); ++row)
        rows[row].x = view().x * shares[row];
}

void objFakeScreen::onKeys() {
    const int next = world().roomNumber() + 1;
    if (keys().pressed(Key::Right) && next > 0 && next < std::ssize(world().assets().roomOrder())) {
        world().goToNextRoom();
    }
}

} // namespace corvie
