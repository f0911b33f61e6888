#pragma once

#include "battle/Console.h"

namespace corvie {

/// The developer console: keys that bend the game's state, and an overlay of it while V is held.
/// A build with CORVIE_CONSOLE has one in every room; any other has none.
class objRoomControl final : public Console {
    void onKeys() override;
    void step() override;
    void draw(Painter& painter) override;

    void storyKeys();
    void giftKeys();
    void battleKeys();
    void gameKeys();

    double alp = 0;
};

class ObjectTypes;

void registerRoomControl(ObjectTypes& types);

} // namespace corvie
