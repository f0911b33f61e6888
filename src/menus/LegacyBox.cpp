/*
 * Runs the workshop's own prompts: a derived class supplies numbered pages, and the base types,
 * draws and turns them. Page 0 opens on creation, and Z on a fully typed page asks openPage() for
 * the next number. A page set with ask() also lets Left and Right move the answer, which the
 * following page reads through answeredLeft(). The figure is held from creation until close()
 * frees it.
 */
#include "menus/LegacyBox.h"

#include "dialogue/TextBox.h"
#include "menus/Inventory.h"
#include "menus/StorageBox.h"
#include "runtime/ObjectTypes.h"
#include "state/MainChar.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

constexpr Point corner{35, 35};
constexpr double portraitIndent = 155;
constexpr int mouthFrames = 5;

} // namespace

void LegacyBox::say(std::string_view words) {
    typewriter_.start(words);
    // Zero shuts the choice; a value left from an earlier question would bring the cursor and the
    // heart back on a plain page.
    opensAt_ = 0;
}

void LegacyBox::ask(std::string_view question, std::string_view optionRow, int lettersAfter) {
    typewriter_.start(std::string(question) + "\n\n" + std::string(optionRow));
    // "*Use the box?" has 13 characters, so its choice opens at 13 typed letters; the pie's
    // question has 15 and adds 1, so it opens at 16.
    opensAt_ = static_cast<int>(question.size()) + lettersAfter;
}

void LegacyBox::setFree(bool free) const {
    for (auto* figure : world().all<objTolvy>()) figure->canMove = free;
}

void LegacyBox::close() {
    setFree(true);
    destroy();
}

Voice LegacyBox::voice() const {
    const SpeakerRow& row = speakerRow(speaker);
    Voice voice = row.voice(secondVoice && speaker == Speaker::brivel ? Tone::second : Tone::usual);
    voice.silentLetters = {};
    voice.cutsOff = row.gabbles;
    return voice;
}

void LegacyBox::type() {
    // A gabbler's share may be half a letter: a pick of 0.5 types nothing and is carried, and a
    // 1.0 after it makes 1.5, which types one letter and carries 0.5.
    lettersDue_ += speakerRow(speaker).gabbles ? chance().pick({0.5, 1.0, 2.0}) : 1;
    const int letters = static_cast<int>(lettersDue_);
    lettersDue_ -= letters;
    if (letters > 0) typewriter_.step(world(), voice(), letters);
}

void LegacyBox::create() {
    setFree(false);
    openPage(0);
}

void LegacyBox::step() {
    // Set again on each step, so a figure that something else has freed is held once more.
    setFree(false);
    ++age_;
    const auto twitch = [this] { return shak ? chance().pick({-2.0, 1.0, 0.0, 1.0, 2.0}) : 0; };
    jitter_ = {twitch(), twitch()};
    type();
    if (opensAt_ > 0 && typewriter_.shown() >= opensAt_) {
        // Finishing here fills in the option row at once, which completes the page and lets Z
        // answer.
        typewriter_.finish();
        moveCursor(world(), apos_, 2, Key::Left, Key::Right);
    }
    if (keys().pressed(Key::Z) && typewriter_.complete()) {
        openPage(++num_);
    } else if (keys().pressed(Key::X)) {
        typewriter_.finish();
    }
}

void LegacyBox::draw(Painter& painter) {
    const auto* figure = world().first<objTolvy>();
    const bool atTop = figure && sideAwayFrom(figure->y - view().y) == Side::top;
    const Point offset{0, atTop ? 0 : textBox::bottomOffset};
    painter.useViewCoordinates();
    painter.rectangle(textBox::frame.moved(offset), colours::white);
    painter.rectangle(textBox::frame.grown(-frameThickness).moved(offset), colours::black);

    const SpeakerRow& row = speakerRow(speaker);
    if (!row.portrait.empty()) drawPortrait(painter, offset);
    const Point at = corner + offset + jitter_ + Point{row.portrait.empty() ? 0 : portraitIndent, 0};
    const std::string shown = typewriter_.shownText();
    painter.setFont(row.font);
    painter.text(at, shown, {.lineSpacing = 30});
    // The yellow copy is cut to the length typed so far and laid at the same point, so textc must
    // line up with the page letter for letter.
    if (!textc.empty()) painter.text(at, textc.substr(0, shown.size()), {.colour = colours::yellow, .lineSpacing = 30});
    if (opensAt_ > 0 && typewriter_.complete()) {
        painter.sprite("sprSoul", 0, Point{answeredLeft() ? 160.0 : 370.0, 114} + offset);
    }
}

void LegacyBox::drawPortrait(Painter& painter, Point offset) const {
    const SpeakerRow& row = speakerRow(speaker);
    // The mouth changes every 5 steps, closed for ages 0 to 4 and open for 5 to 9. The open frame
    // must directly follow the closed one.
    const bool mouthOpen = row.mouthMoves && !typewriter_.complete() && age_ / mouthFrames % 2 == 1;
    painter.sprite(row.portrait, emotion + (mouthOpen ? 1 : 0), corner + offset, {.scale = 2});
    if (speaker == Speaker::maubry) painter.sprite("sprMaubryBody", 0, corner + offset, {.scale = 2});
    if (speaker == Speaker::brivel) painter.sprite("sprBrivelBody", 0, corner + offset, {.scale = 2});
}

void objPieDialogue::openPage(int num) {
    switch (num) {
        case 0: say("*You found a Snail Pie."); break;
        case 1: say("*You mean to take it, sure,{15}\n but the asking is the custom."); break;
        case 2: say("*{15}.{15}.{15}."); break;
        case 3: ask("*Wanna take it?", "         Sure         Nah", 1); break; // a letter past the question
        case 4: answer(); break;
        default: close();
    }
}

void objPieDialogue::answer() {
    if (!answeredLeft()) {
        say("*You leave the pie all alone.\n It watches you go. Slowly.");
    } else if (pocketsFull()) {
        say("*Your pockets is full.");
    } else {
        say("*You took the Snail Pie.");
        world().deactivateAll<objSnailPie>();
        world().make("objAddPie", position());
    }
}

void objBoxDialogue::openPage(int num) {
    if (num == 0) {
        ask("*Use the box?", "         Yes          No"); // on its question's last letter
    } else if (answeredLeft()) {
        world().make<objBoxMenu>(position());
        // Unlike close(), this leaves the figure held as the box menu takes over.
        destroy();
    } else {
        close();
    }
}

void objOldBox::step() {
    const auto* player = world().first<objMainChar>();
    const bool asked = player && player->canMove && keys().pressed(Key::Z) && touching<objMainCharMask>();
    // A LegacyBox holds objTolvy and not objMainChar, so canMove alone would let the Z that turns
    // a page open another prompt.
    if (asked && !world().exists<LegacyBox>()) world().make<objBoxDialogue>(position());
}

void objSnailPie::step() {
    const auto* figure = world().overlapping<objTolvy>(Circle{position(), 20});
    if (figure && figure->canMove && keys().pressed(Key::Z)) world().make<objPieDialogue>(position());
}

void registerLegacyBox(ObjectTypes& types) {
    types.add<objTolvy>("objTolvy", {.sprite = "sprTolvy", .scale = 2});
    types.add<objSnailPie>("objSnailPie", {.sprite = "sprSnailPie", .scale = 2, .solid = true});
    types.add<objOldBox>("objOldBox", {.sprite = "sprBox", .scale = 2, .solid = true});
    types.add<objPieDialogue>("objPieDialogue", {.depth = depths::textBox});
    types.add<objBoxDialogue>("objBoxDialogue", {.depth = depths::textBox});
}

} // namespace corvie
