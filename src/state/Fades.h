#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Fades to black, and then takes whichever exit of the ExitTable the heroine stands at.
class objRoomOutro final : public Instance {
    void create() override { alpha = 0; }
    void step() override;
    void draw(Painter& painter) override;
};

/// Fades in from black, through a room change if one comes, and gives control back.
class objRoomIntro final : public Instance {
    void create() override { alpha = 1.1; }
    void step() override;
    void draw(Painter& painter) override;
};

/// The white fade into a new game.
class objMoveToNextWhite final : public Instance {
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    double alp_ = 0;
};

/// Touching it carries the heroine, through white, into the next room of the order.
class objWhiteTransfer final : public Instance {
    void step() override;
    void collide() override;
    void draw(Painter& painter) override;

    double alp_ = 0;
    bool alpDo_ = false;
};

class ObjectTypes;

void registerFades(ObjectTypes& types);

} // namespace corvie
