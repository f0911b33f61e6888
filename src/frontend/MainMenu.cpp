/*
 * Shows one of two menus, chosen by global.hasSave, which step and draw test anew each time. Over
 * the saved game's menu a question can open, and it takes the input until it is answered. A choice
 * hands over to another screen, creates the settings while this object stays, or wipes the save
 * and restarts the room.
 */
#include "frontend/MainMenu.h"

#include "frontend/Naming.h"
#include "frontend/SettingsScreen.h"
#include "frontend/StoredSettings.h"
#include "runtime/ObjectTypes.h"
#include "state/FirstGlobals.h"
#include "state/SaveBox.h"
#include "ui/Cursor.h"
#include "ui/FramedBox.h"

namespace corvie {
namespace {

/// Those she has met, and not killed, wait in the hall. The tall ones stand where no panel or choice covers them.
void drawCompany(Painter& painter) {
    constexpr double floor = 368;
    const Look look{.scale = 2};
    // The comparisons are strict, so the events named here lie outside the span themselves. The
    // later sprite also needs borvalAlive.
    if (global.event > StoryEvent::asleep && global.event < StoryEvent::thrownOverSpikes)
        painter.sprite("sprBorvalDown", 0, {320, floor}, look);
    if (global.event > StoryEvent::swarmFed) painter.sprite("sprZibbieOW", global.genocide() ? 6 : 4, {320, 320}, look);
    if (global.lankrigState == 1) painter.sprite("sprLankrigOW", 6, {565, floor - 20}, look);
    if (global.event > StoryEvent::zibLeadsThrough && global.borvalAlive)
        painter.sprite("sprBorvalTea", 0, {72, floor - 20}, look);
}

} // namespace

void objTip::create() {
    guard(1);
    if (global.hasSave) readSaveFile(world(), SaveKeys::summary);
}

void objTip::step() {
    if (warning) {
        stepQuestion();
    } else if (can) {
        global.hasSave ? stepWithSave() : stepFirstRun();
    }
}

void objTip::stepFirstRun() {
    moveCursor(world(), pos, 2, Key::Up, Key::Down);
    if (accepted()) pos == beginGame ? handOverTo<objNameYourself>() : openSettings();
}

void objTip::stepWithSave() {
    const int before = pos;
    // Bit 0 of pos is the column and bit 1 the row, which rests on the order of SaveChoice. From
    // Settings (3), Left gives 2, True Reset, and Up gives 1, Reset. A key is read only if there
    // is an entry on its side, so the cursor does not wrap.
    if (keys().pressed(pos % 2 == 0 ? Key::Right : Key::Left)) pos ^= 1;
    if (keys().pressed(pos < 2 ? Key::Down : Key::Up)) pos ^= 2;
    // Comparing with the old place gives one sound even if both axes move in a frame, as from 0 to
    // 3.
    if (pos != before) audio().play("sndMenuChange");
    if (!accepted()) return;

    if (pos == resume) {
        audio().stop("musFullMenu");
        handOverTo<objLoad>();
    } else if (pos == reset) {
        handOverTo<objYourNameShowNoPossible>();
    } else if (pos == settings) {
        openSettings();
    } else if (global.gameBeaten) {
        warning = true;
        // The question opens on "No", so accepting twice in a row wipes nothing.
        pos2 = false;
        guard(2);
    }
}

void objTip::stepQuestion() {
    // Only the key that leads to the other answer is read: Right on "No", Left on "Yes".
    if (keys().pressed(pos2 ? Key::Left : Key::Right)) {
        pos2 = !pos2;
        audio().play("sndMenuChange");
    }
    if (!accepted()) return;
    if (pos2) return wipeSave();
    warning = false;
    guard(2);
}

void objTip::openSettings() {
    world().make<objSettings>(position());
    guard(0);
}

// The cleared hasSave makes create skip the summary, and step and draw take the first-run menu.
// The store follows the new objFirstGlobals, and the restart comes last.
void objTip::wipeSave() {
    global.hasSave = false;
    global.reset = 0;
    audio().stop("musFullMenu");
    world().make<objFirstGlobals>(position());
    store(world(), SaveKeys::trueReset);
    world().restartRoom();
}

void objTip::draw(Painter& painter) {
    global.hasSave ? drawWithSave(painter) : drawFirstRun(painter);
    if (warning) drawQuestion(painter);
}

void objTip::drawFirstRun(Painter& painter) const {
    beginScreen(painter, Align::centre);
    painter.text({320, 40}, "---How to play---");
    std::string help =
        "[Arrows] - Movement\n"
        "[Z or ENTER] - Accept\n"
        "[X or SHIFT] - Cancel\n"
        "[C or CONTROL] - In-game menu/Fast skip\n"
        "[F4] - Fullscreen/Windowed\n"
        "[Hold ESC] - Quit\n";
    // Either ending becomes the seventh line, as the text above closes with a line break.
    help += world().host().inOctober() ? "[S] - SPOOKY DANCE" : "If your HP is 0, it's game over.";
    painter.text({320, 100}, help, {.alpha = 0.5, .lineSpacing = 40});
    painter.text({320, 410}, "Begin Game", Inks{}.of(pos == beginGame));
    painter.text({320, 440}, "Settings", Inks{}.of(pos == firstSettings));
}

void objTip::drawWithSave(Painter& painter) const {
    beginScreen(painter, Align::left);
    painter.sprite("sprSaveScreen", 0, {320, 320}, {.scale = 2});
    // Drawn before the boxes, so that panels and text lie over the figures where they meet.
    drawCompany(painter);
    drawFramedBox(painter, {140, 95, 500, 245});
    drawFramedBox(painter, {130, 135, 510, 265});
    painter.text({150, 105}, global.place);
    drawGameSummary(painter, colours::white);

    const Inks inks;
    painter.text({120, 270}, "Continue", inks.of(pos == resume));
    painter.text({400, 270}, "Reset", inks.of(pos == reset));
    if (global.gameBeaten) {
        painter.text({120, 400}, "True Reset", inks.of(pos == trueReset));
    } else {
        // The cursor can rest here before the game is beaten, but accepting does nothing, as
        // stepWithSave tests gameBeaten as well.
        painter.text({120, 400}, "???", {.alpha = pos == trueReset ? 1 : 0.5});
    }
    painter.text({400, 400}, "Settings", inks.of(pos == settings));
}

void objTip::drawQuestion(Painter& painter) const {
    drawFramedBox(painter, {130, 95, 510, 305});
    painter.text({140, 110}, "If you will do this,\nyou'll lose everything,\nincluding your name.\nContinue?",
                 {.lineSpacing = 30});
    painter.text({200, 250}, "No", Inks{}.of(!pos2));
    painter.text({350, 250}, "Yes", Inks{.selected = colours::red}.of(pos2));
}

void registerMainMenu(ObjectTypes& types) {
    types.add<objTip>("objTip");
}

} // namespace corvie
