#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// The settings, over the main menu. They are stored in every step, so quitting from here loses nothing.
class objSettings final : public Instance {
    enum Row { music, sound, flavour, fullscreen, vines, leave, rowCount };
    enum Timer { switchScreen };

    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void stepRow();
    void adjustVolume(double& gain, int& percent, int& held);
    void toggle(bool& setting);
    bool switchPressed() const;
    void drawFigure(Painter& painter) const;

    int pos = music;
    int holdMus = 0; ///< frames for which Left or Right has been held
    int holdSnd = 0;
    double x1 = 320; ///< the width of each half of the curtain
    double xx = 650; ///< where the figure has got to
    int imgs = 0;
    bool writeFailed_ = false;
};

class ObjectTypes;

void registerSettingsScreen(ObjectTypes& types);

} // namespace corvie
