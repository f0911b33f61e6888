/*
 * Runs the settings page over the main menu: each step moves the cursor, lets the selected row act
 * on the keys and then writes the settings, so a change reaches the save file in the step that
 * makes it. The rows edit the global state directly, and drawing reads the same values back.
 * Leaving guards the menu underneath before this object destroys itself.
 */
#include "frontend/SettingsScreen.h"

#include <algorithm>

#include "frontend/MainMenu.h"
#include "frontend/StoredSettings.h"
#include "runtime/ObjectTypes.h"
#include "state/GlobalState.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr double figureStop = 450;
// The first step of a hold changes the volume at once, steps 2 to 12 do nothing, and from step 13
// on it moves by 1 in each step.
constexpr int repeatDelay = 12;

} // namespace

void objSettings::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case switchScreen: world().host().toggleFullscreen(); break;
    }
}

void objSettings::step() {
    imgs = (imgs + 1) % 20;
    xx = std::max(xx - 1, figureStop);
    // From 320, the curtain is open after 22 steps: 21 of them leave 5, and the last stops at 0.
    x1 = std::max(x1 - 15, 0.0);
    moveCursor(world(), pos, rowCount, Key::Up, Key::Down);
    stepRow();
    // After a failure the write is still tried in each step, but the message is not repeated.
    if (!store(world(), SaveKeys::settings, !writeFailed_)) writeFailed_ = true;
}

void objSettings::stepRow() {
    if (pos == music) adjustVolume(global.mus, global.musShow, holdMus);
    if (pos == sound) adjustVolume(global.snd, global.sndShow, holdSnd);
    if (pos == flavour) toggle(global.flavor);
    if (pos == fullscreen && switchPressed()) setTimer(switchScreen, 1);
    if (pos == vines) toggle(global.clothes);
    if (pos == leave && keys().pressed(Key::Z)) {
        // Without this guard, the Z that closes this page could also count as a choice in the menu
        // below.
        for (objTip* menu : world().all<objTip>()) menu->guard(2);
        destroy();
    }
}

void objSettings::adjustVolume(double& gain, int& percent, int& held) {
    const auto set = [&](int value, std::string_view click) {
        percent = value;
        gain = value / 100.0;
        audio().play(click);
    };
    const auto nudge = [&](int by) {
        if (++held == 1 || held > repeatDelay) set(percent + by, "sndMenuChange");
    };
    // The nudge itself does not clamp, so these two tests are what keep percent within 0 to 100.
    if (keys().held(Key::Right) && percent < 100) nudge(1);
    if (keys().held(Key::Left) && percent > 0) nudge(-1);
    if (!keys().held(Key::Left) && !keys().held(Key::Right)) held = 0;
    if (acceptPressed(keys())) set(100, "sndMenuChoose");
    if (cancelPressed(keys())) set(0, "sndMenuChoose");
}

bool objSettings::switchPressed() const {
    return keys().pressed(Key::Left) || keys().pressed(Key::Right) || acceptPressed(keys());
}

void objSettings::toggle(bool& setting) {
    if (!switchPressed()) return;
    setting = !setting;
    audio().play("sndMenuChange");
}

void objSettings::draw(Painter& painter) {
    beginScreen(painter, Align::centre);
    painter.cover(colours::black);
    drawFigure(painter);
    painter.text({320, 40}, "SETTINGS");

    const auto rowY = [](int row) { return 100.0 + 40 * row; };
    constexpr std::string_view labels[] = {"Music Volume", "Sound Volume",   "Flavory VFX",
                                           "Fullscreen",   "Decorate vines", "Return"};
    for (int row = 0; row < rowCount; ++row) painter.text({150, rowY(row)}, labels[row], Inks{}.of(row == pos));
    for (const Row row : {music, sound}) {
        painter.text({350, rowY(row)}, std::to_string(row == music ? global.musShow : global.sndShow));
        painter.text({380, rowY(row)}, "%");
    }
    painter.text({350, rowY(flavour)}, global.flavor ? "ON" : "OFF");
    painter.text({350, rowY(vines)}, global.clothes ? "ON" : "OFF");

    if (x1 <= 0) return;
    painter.rectangle({0, 0, x1, screenHeight}, colours::black);
    painter.rectangle({screenWidth - x1, 0, screenWidth, screenHeight}, colours::black);
}

void objSettings::drawFigure(Painter& painter) const {
    const auto reach = [this] { return chance().oneIn(16) ? 2.0 : 0.0; };
    const auto twitch = [&] {
        // The two draws stand in separate statements because C++ leaves the order of evaluating
        // arguments open. Mostly both are 0 and the figure keeps still; -2 with 0 lets it jerk one
        // way only.
        const double low = -reach();
        return chance().real(low, reach());
    };
    painter.sprite(xx > figureStop ? "sprTapperWalk" : "sprTapperStand", imgs < 10 ? 0 : 1,
                   {xx + twitch(), 320 + twitch()},
                   {.scale = 2, .colour = global.flavor ? Colour{140, 140, 255} : colours::white});
    if (global.clothes) painter.sprite("sprTapperDog", 0, {xx, 320}, {.scale = 2});
}

void registerSettingsScreen(ObjectTypes& types) {
    types.add<objSettings>("objSettings", {.depth = depths::menu});
}

} // namespace corvie
