#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The three rows that sum up a game: name, LV and play time, each after its icon. In view coordinates, in the
/// current font. The main menu shows them too.
void drawGameSummary(Painter& painter, Colour colour);

/// The save box: Save or Back, and after saving Return or Quit. It gives control back itself.
class objSaveMessage final : public Instance {
    enum Option { left, right };
    enum class Result { none, saved, failed };

    enum Timer { unguard };

    void create() override { setTimer(unguard, 1); }
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case unguard: can_ = true; break;
        }
    }
    void step() override;
    void draw(Painter& painter) override;

    void choose();
    void save();
    void close();

    bool can_ = false;
    int pos_ = left;
    Result result_ = Result::none;
    double yy_ = 0;  ///< how far the place tab is out
    double yy2_ = 0; ///< and the result tab
};

class ObjectTypes;

void registerSaveBox(ObjectTypes& types);

} // namespace corvie
