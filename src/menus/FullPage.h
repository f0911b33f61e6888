#pragma once

#include "state/MainChar.h"
#include "ui/FramedBox.h"
#include "ui/Keys.h"

namespace corvie {

/// A page that fills the view and holds the heroine until a cancel key closes it.
class FullPage : public Instance {
protected:
    virtual void readKeys() = 0;
    virtual void drawContents(Painter& painter) const = 0;

private:
    void step() final {
        const bool closing = cancelPressed(keys());
        if (auto* player = world().first<objMainChar>()) player->canMove = closing;
        if (closing) {
            destroy();
        } else {
            readKeys();
        }
    }

    void draw(Painter& painter) final {
        painter.useViewCoordinates();
        painter.setFont("fntFixedsys");
        drawFramedBox(painter, {15, 10, 630, 465});
        drawContents(painter);
        painter.text({60, 410}, "Press [X] or [SHIFT] to Finish");
    }
};

} // namespace corvie
