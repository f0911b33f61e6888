#pragma once

#include "runtime/World.h"
#include "ui/Typewriter.h"

namespace corvie {

/// The whole game over: the soul breaks where it stood, Zib has a word with the player, and the save is loaded.
class objSoulDie final : public Instance {
    enum Timer { crack = 0, shatter = 1, showLogo = 2, speak = 4 };
    enum class Page { none, encouragement, name, closed };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;
    void turnPage();

    Typewriter text_;
    Page page_ = Page::none;
    double goalp_ = 0; ///< the logo's alpha
    double logoFading_ = 0;
};

class objSoulShard final : public Instance {
    void create() override;
    void step() override;
};

class ObjectTypes;

void registerGameOver(ObjectTypes& types);

} // namespace corvie
