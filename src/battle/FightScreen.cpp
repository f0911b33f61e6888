/*
 * Draws the battle's interface in view coordinates from what objFight holds. The buttons and the
 * status bar come first, then the typed words, then the menu, so later parts lie over earlier
 * ones. drawWords and drawMenu each choose by `gact`: some states show only text or only a list,
 * while the row of buttons and the flight can have both words and a soul. The fonts are shared
 * painter state, so a part that needs a certain one must set it after whatever was drawn before.
 */
#include "battle/Console.h"
#include "battle/Fight.h"
#include "battle/SpeechBubble.h"
#include "battle/StatusBar.h"
#include "menus/Inventory.h"
#include "state/GlobalState.h"

namespace corvie {
namespace {

constexpr Point firstRow{50, 260};
constexpr Point cursorOffset{-20, 15};
constexpr int emptyItemFrame = 12;
constexpr int fleeingFrame = 15;
constexpr int itemsPerPage = 4;

// The table is indexed by Command. Its 0 belongs to magic, which is neither drawn nor reachable
// while MAGIC is off. With five buttons the places are 130 apart, so item, number 3, lies at 20 +
// 390 = 410.
Point buttonPlace(Command command) {
    constexpr double fourButtons[] = {50, 205, 0, 360, 510};
    const int button = static_cast<int>(command);
    return {global.MAGIC ? 20.0 + 130 * button : fourButtons[button], 450};
}

void drawEnemyHp(Painter& painter, const objFight& fight) {
    // The bar starts after the name, at 15 pixels a character: eight characters put it at 65 + 120
    // = 185. size() counts bytes, so this fits names of one-byte characters.
    const double left = 65 + 15.0 * static_cast<double>(fight.row().name.size());
    painter.roundedRectangle({left, 265, left + 1.5 * fight.row().hp, 285}, colours::red);
    // Laid over the red bar, which stays at full length. With 10 of 40 HP left, 15 of 60 pixels
    // are green.
    painter.roundedRectangle({left, 265, left + 1.5 * fight.monsterHp, 285}, colours::green);
}

void drawSpellsInForce(Painter& painter, const Magic& magic) {
    painter.setFont("fntMars");
    for (int icon = 0; icon < std::ssize(spellTable); ++icon) {
        // The index serves as the spell, so spellTable must keep the order of Spell.
        const auto spell = static_cast<Spell>(icon);
        painter.sprite("sprSpells", icon, {70.0 + 40 * icon, 320},
                       {.scale = 2, .alpha = magic.active(spell) ? 1 : 0.5});
        painter.text({68.0 + 40 * icon, 340}, std::to_string(magic.turnsLeft(spell)));
    }
}

void drawSpellList(Painter& painter, const Magic& magic, int chosen) {
    painter.line({340, 250}, {340, 390}, colours::white, 6);
    for (int row = 0; row < std::ssize(spellTable); ++row) {
        std::string label(spellTable[row].name);
        // Pads short names so that the costs line up in a fixed-width font, and cuts longer ones
        // to ten characters.
        label.resize(10, ' ');
        const bool affordable = magic.canAfford(static_cast<Spell>(row));
        painter.text(firstRow + Point{0, 30.0 * row}, label + "(" + std::to_string(spellTable[row].cost) + " TP)",
                     affordable ? TextLook{.colour = colours::yellow} : TextLook{.alpha = 0.5});
    }
    painter.text({350, 260}, spellTable[chosen].description);
}

} // namespace

void objFight::draw(Painter& painter) {
    painter.useViewCoordinates();
    painter.setAlign(Align::left);
    drawButtons(painter);
    drawStatusBar(painter, *this);
    drawWords(painter);
    painter.setFont("fntFixedsys");
    drawMenu(painter);
    // Set again because drawSpellsInForce leaves another font behind.
    painter.setFont("fntFixedsys");
    if (row_.boss && world().exists<Console>()) painter.text({40, 40}, std::to_string(turn));
}

void objFight::drawButtons(Painter& painter) const {
    const char* sheet = global.lang == 1 ? "sprBattleButtonsSpanish" : "sprBattleButtons";
    for (const Command command : {Command::fight, Command::act, Command::magic, Command::item, Command::mercy}) {
        if (command == Command::magic && !global.MAGIC) continue;
        const bool nothingToUse = command == Command::item && countItems(global.item) == 0;
        // In the enemy's attack no button is lit, although gpos still holds the player's move.
        const bool lit = command == gpos && gact != BattleState::fightBack;
        // Frames come in pairs, plain and then lit: item has 6 and 7, or 12 and 13 when there is
        // nothing to use.
        const int plain = nothingToUse ? emptyItemFrame : 2 * static_cast<int>(command);
        painter.sprite(sheet, plain + (lit ? 1 : 0), buttonPlace(command));
    }
}

void objFight::drawWords(Painter& painter) const {
    using enum BattleState;
    if (gact == talkBack) {
        painter.setFont(row_.font);
        drawSpeech(painter, row_.bubble, enemyColour(), textM_.shownText());
    } else if (gact == none || gact == act3 || gact == won || gact == BattleState::flee) {
        painter.setFont(whispering_ ? "fntFixedsysSmall" : "fntFixedsys");
        painter.text({30, 260}, textM_.shownText(), {.lineSpacing = 40});
    }
}

void objFight::drawMenu(Painter& painter) const {
    // Follows the same flag that chooseMercy tests, so a yellow name means that Spare will work.
    const TextLook nameLook{.colour = spareable ? colours::yellow : colours::white};
    switch (gact) {
        case BattleState::none:
            // With five buttons no soul is drawn here; the lit frame alone shows the choice.
            if (!global.MAGIC) drawCursor(painter, buttonPlace(gpos));
            return;
        // Adds the bars, then shares the name and the cursor with act1.
        case BattleState::fight1: drawEnemyHp(painter, *this); [[fallthrough]];
        case BattleState::act1:
            painter.text(firstRow, row_.name, nameLook);
            return drawCursor(painter, firstRow + cursorOffset);
        case BattleState::act2: return drawActs(painter);
        case BattleState::spell1: painter.text(firstRow, row_.name, nameLook); return drawSpellsInForce(painter, magic);
        case BattleState::spell2: return drawSpellList(painter, magic, spos);
        case BattleState::item: return drawItems(painter);
        case BattleState::mercy:
            painter.text(firstRow, "* Spare", nameLook);
            if (row_.fleeable) painter.text(firstRow + Point{0, 40}, "* Flee");
            return drawCursor(painter, firstRow + cursorOffset + Point{0, 40.0 * mpos});
        case BattleState::flee: {
            // Changes every five steps, worked out from the distance covered: at x 22.5 it is 7.5
            // / 1.5 = 5 steps, 5 / 5 % 2 = 1, so frame 16 is shown. A halted soul keeps frame 15.
            const int wingBeat = running_ ? static_cast<int>((fleeStart - fleeAnim) / fleeSpeed) / 5 % 2 : 0;
            return painter.sprite("sprSoul", fleeingFrame + wingBeat, {fleeAnim, 305});
        }
        default: return;
    }
}

void objFight::drawCursor(Painter& painter, Point at) const {
    painter.sprite("sprSoul", soulIm_, at);
}

void objFight::drawActs(Painter& painter) const {
    // Only four places differ, Check and three acts; act 4 would be drawn on top of act 2.
    const auto cell = [](int act) { return firstRow + Point{act % 2 == 0 ? 0.0 : 280.0, act < 2 ? 0.0 : 40.0}; };
    for (int act = 0; act < actCount(); ++act) painter.text(cell(act), actLabel(act));
    drawCursor(painter, cell(apos) + cursorOffset);
}

void objFight::drawItems(Painter& painter) const {
    // With itpos at 5 the page is 1, shown as 2, and covers slots 4 to 7; slots beyond the last
    // item become dashes.
    const int page = itpos / itemsPerPage;
    painter.text({460, 350}, "Page");
    painter.text({530, 350}, std::to_string(page + 1));
    for (int line = 0; line < itemsPerPage; ++line) {
        const int slot = page * itemsPerPage + line;
        const bool filled = slot < countItems(global.item);
        const Point at = firstRow + Point{0, 30.0 * line};
        painter.text(at, filled ? global.item[slot] : "----------", {.alpha = filled ? 1 : 0.5});
        if (slot == itpos) drawCursor(painter, at + cursorOffset);
    }
}

} // namespace corvie
