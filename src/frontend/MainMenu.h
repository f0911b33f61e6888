#pragma once

#include "frontend/Screen.h"

namespace corvie {

/// The main menu: how to play on a first run, the saved game's summary once there is one.
class objTip final : public GuardedScreen {
    enum FirstChoice { beginGame, firstSettings };
    enum SaveChoice { resume, reset, trueReset, settings };

    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    void stepFirstRun();
    void stepWithSave();
    void stepQuestion();
    void openSettings();
    void wipeSave();

    void drawFirstRun(Painter& painter) const;
    void drawWithSave(Painter& painter) const;
    void drawQuestion(Painter& painter) const;

    int pos = 0;
    bool warning = false; ///< the True Reset's question is open
    bool pos2 = false;    ///< its cursor is on "Yes"
};

class ObjectTypes;

void registerMainMenu(ObjectTypes& types);

} // namespace corvie
