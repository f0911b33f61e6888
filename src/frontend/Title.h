#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The animated logo, which waits for Z or Enter.
class objTitle final : public Instance {
    enum Timer { showPrompt = 0, takeKeys = 1 };

    void create() override;
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case showPrompt: draws = true; break;
            case takeKeys: canNext = true; break;
        }
    }
    void step() override;
    void draw(Painter& painter) override;

    bool canNext = false;
    bool draws = false;
    bool specialText = false; ///< October's banner may show
};

/// The card between the two areas: the logo, the byline, darkness.
class objTitle2 final : public Instance {
    enum Card { logo, byline, nothing };
    enum Timer { nextCard };

    void create() override { strike(); }
    void onTimer(int timer) override;
    void draw(Painter& painter) override;

    void strike();

    int img = logo;
};

class ObjectTypes;

void registerTitle(ObjectTypes& types);

} // namespace corvie
