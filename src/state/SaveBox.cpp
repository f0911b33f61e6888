/*
 * Runs and draws the save box, and draws the game summary it shares with the main menu. Each step
 * holds the player still, notes her position for the file, moves the cursor, and only then acts on
 * accept, so a choice uses the cursor's new place. The outcome in result_ decides what both
 * options mean, which labels and colours appear, and whether the second tab slides out.
 */
#include "state/SaveBox.h"

#include <algorithm>
#include <utility>

#include "runtime/Numbers.h"
#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "state/SaveFile.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/FramedBox.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

/// A tab slows as it comes out. One frame may carry it through several bands.
double slid(double offset) {
    // Starting from -1 puts offset 0 inside the first band. An offset of 10 gains 5, lands in the
    // second band at 15 and gains 4 more, so it leaves as 19; the end is capped at 50.
    constexpr struct { double upTo, speed; } bands[] = {{10, 5}, {20, 4}, {30, 3}, {40, 2}, {45, 1}, {50, 0.5}};
    double from = -1;
    for (const auto& band : bands) {
        if (offset > from && offset <= band.upTo) offset += band.speed;
        from = band.upTo;
    }
    return std::min(offset, from);
}

std::string playTime() {
    // From 100 minutes on the seconds are dropped.
    return global.mins < 100 ? twoDigits(global.mins) + ':' + twoDigits(global.sec) : std::to_string(global.mins);
}

} // namespace

void drawGameSummary(Painter& painter, Colour colour) {
    for (int row = 0; row < 3; ++row) {
        // The icons come in pairs, plain then genocide: row 1 uses frame 2 or 3.
        painter.sprite("sprImages", 2 * row + (global.genocide() ? 1 : 0), {170, 170.0 + 35 * row}, {.scale = 2});
    }
    painter.text({200, 155}, global.name, {.colour = colour});
    painter.text({200, 190}, "LV " + std::to_string(global.lv), {.colour = colour});
    painter.text({200, 225}, playTime(), {.colour = colour});
}

void objSaveMessage::step() {
    if (auto* player = world().first<objMainChar>()) {
        player->freeze();
        // fx and fy are among the saved keys, so they must be current before choose() writes the
        // file.
        global.fx = player->x;
        global.fy = player->y;
    }
    if (can_) moveCursor(world(), pos_, 2, Key::Left, Key::Right);
    if (can_ && acceptPressed(keys())) choose();
    yy_ = slid(yy_);
    if (result_ != Result::none) yy2_ = slid(yy2_);
}

void objSaveMessage::choose() {
    // After a failed save the options still mean Save and Back, so accept on the left tries again.
    if (result_ != Result::saved) return pos_ == left ? save() : close();
    if (pos_ == right) return world().goToRoom("rmIntroTitleMenu");
    // This adds only the seconds spent in the box; if it fails, the save just made stands.
    static_cast<void>(writeSaveFile(world(), SaveKeys::game));
    close();
}

void objSaveMessage::save() {
    // Set before writing so that the file itself records that a save exists. If the write fails,
    // the earlier value returns: a first save that fails leaves it false, a later one leaves it
    // true.
    const bool hadSave = std::exchange(global.hasSave, true);
    const bool written = writeSaveFile(world(), SaveKeys::save);
    global.hasSave = written || hadSave;
    result_ = written ? Result::saved : Result::failed;
    // Sends the result tab back behind the panel, so that a second try slides out anew.
    yy2_ = 0;
    audio().play(written ? "sndSaved" : "sndError");
}

void objSaveMessage::close() {
    if (auto* player = world().first<objMainChar>()) player->freeIn(5);
    destroy();
}

void objSaveMessage::draw(Painter& painter) {
    const bool saved = result_ == Result::saved;
    const Colour savedColour = global.genocide() ? colours::red : colours::yellow;
    painter.useViewCoordinates();
    painter.setFont("fntFixedsys");

    // The tabs come out from behind the panel.
    drawFramedBox(painter, {140, 155 - yy_, 500, 165});
    painter.text({150, 165 - yy_}, global.place);
    if (result_ != Result::none) {
        const char* report = !saved ? "Save failed!" : global.genocide() ? "File Saved..." : "File Saved!";
        // With yy2_ at 0 the tab ends at 285, hidden by the panel that reaches down to 305; fully
        // out, it ends at 335.
        drawFramedBox(painter, {140, 275, 500, 285 + yy2_});
        painter.text({150, 252 + yy2_}, report, {.colour = saved ? savedColour : colours::red});
    }

    drawFramedBox(painter, {130, 145, 510, 305});
    drawGameSummary(painter, saved ? savedColour : colours::white);
    painter.text({210, 255}, saved ? "Return" : "Save");
    painter.text({400, 255}, saved ? "Quit" : "Back");
    painter.sprite("sprSoul", 0, {pos_ == left ? 195.0 : 385.0, 270});
}

void registerSaveBox(ObjectTypes& types) {
    types.add<objSaveMessage>("objSaveMessage", {.depth = depths::menu});
}

} // namespace corvie
