#pragma once

#include "runtime/Instance.h"
#include "runtime/Painter.h"
#include "ui/Typewriter.h"

namespace corvie {

/// The way to the counter: walking into it starts the fade.
class objShopEnter final : public Instance {
    void collide() override;
};

/// The fade to black from which the shop opens.
class objShopEnterBlack final : public Instance {
    void create() override { alpha = 0; }
    void step() override;
    void draw(Painter& painter) override;
};

/// Spindra's counter, laid over the diner.
class objShop final : public Instance {
public:
    enum class Screen { main, goods, question, speech, topics, farewell };

    Screen menu = Screen::main;

private:
    /// Confirm and cancel wait while `guard` runs.
    enum Timer { guard = 2, payment = 3 };
    enum Command { buy, sell, talk, quit, commandCount };
    enum Reply { yes, no, replyCount };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void moveCursors();
    /// False if it did nothing.
    bool accept();
    void cancel();
    void chooseCommand();
    void turnSpeech();
    void purchase();
    void leave();
    void show(Screen screen, std::string_view line);

    void drawLists(Painter& painter, const TextLook& ink) const;
    void drawPanels(Painter& painter, const TextLook& ink) const;

    int pos_ = buy;
    int posC_ = 0; ///< the row of the goods
    int posB_ = yes;
    int posT_ = 0; ///< the row of the topics
    int num_ = 0;  ///< the page of an answer
    int bought_ = 0;
    Typewriter typewriter_;
};

class ObjectTypes;

void registerShop(ObjectTypes& types);

} // namespace corvie
