/*
 * Turns keys into the player's half of a turn. In each step runMenu calls the handler of the
 * current `gact`, and a choice moves `gact` on to a further menu, the timing line, a narration, a
 * flight or a result. The cursors are kept in objFight, so a menu opens again where it was left.
 * No choice is taken unless canDo() allows it, and enterMenu and backTo set the latch that makes
 * it refuse for a few frames.
 */
#include "battle/BattleItems.h"
#include "battle/Effects.h"
#include "battle/Fight.h"
#include "battle/PlayerAttack.h"
#include "menus/Inventory.h"
#include "state/GlobalState.h"
#include "ui/Cursor.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

/// After a choice no key counts for so long, so that one press never acts twice.
constexpr int latchFrames = 5;
constexpr int commandCount = 5;

/// Moves a cursor that does not go round; a place that does not exist is refused.
void moveWithin(Audio& audio, int& cursor, int place, int count) {
    if (place < 0 || place >= count) return;
    cursor = place;
    audio.play("sndMenuChange");
}

} // namespace

void objFight::runMenu() {
    using enum BattleState;
    // Kept because a handler may change `gact`: cancel counts below only if it did not, so one
    // step cannot open a menu and close it again.
    const BattleState before = gact;
    const bool accepted = canDo() && acceptPressed(keys());
    switch (before) {
        case none: return chooseCommand();
        case fight1:
            if (!accepted) break;
            enterMenu(fight2);
            world().make<objTarget>(boxCentre());
            break;
        case act1:
            if (accepted) enterMenu(act2);
            break;
        case spell1:
            if (accepted) enterMenu(spell2);
            break;
        case act2: chooseAct(); break;
        case spell2: chooseSpell(); break;
        case item: chooseItem(); break;
        case mercy: chooseMercy(); break;
        // While the timing line runs or the enemy attacks, no key counts here, not even cancel.
        default: return;
    }
    if (gact == before && canDo() && cancelPressed(keys()))
        backTo(gact == act2 ? act1 : gact == spell2 ? spell1 : none);
}

void objFight::enterMenu(BattleState menu) {
    audio().play("sndMenuChoose");
    backTo(menu);
}

void objFight::backTo(BattleState menu) {
    gact = menu;
    textM_.rewind();
    setTimer(unlatch, latchFrames);
}

void objFight::chooseCommand() {
    // The five-button bar lets its cursor move even while it takes no choice.
    if (!canDo() && !global.MAGIC) return;
    int button = static_cast<int>(gpos);
    if (moveCursor(world(), button, commandCount, Key::Left, Key::Right)) {
        const bool gap = static_cast<Command>(button) == Command::magic && !global.MAGIC;
        // Without MAGIC the cursor jumps over the middle place: from act it lands on item, from
        // item on act.
        gpos = !gap ? static_cast<Command>(button) : gpos == Command::act ? Command::item : Command::act;
        return;
    }
    if (!canDo() || !acceptPressed(keys())) return;
    switch (gpos) {
        case Command::fight: return enterMenu(BattleState::fight1);
        case Command::act: return enterMenu(BattleState::act1);
        case Command::magic: return enterMenu(BattleState::spell1);
        case Command::mercy: return enterMenu(BattleState::mercy);
        case Command::item:
            // With nothing to use, the press is ignored and the buttons stay.
            if (countItems(global.item) > 0) enterMenu(BattleState::item);
    }
}

void objFight::chooseAct() {
    // Acts fill two columns row by row, so odd numbers stand on the right. With four entries Down
    // leads from 1 to 3, while Down from 2 would be place 4, which moveWithin refuses.
    const bool inRightColumn = apos % 2 == 1;
    if (keys().pressed(inRightColumn ? Key::Left : Key::Right)) {
        moveWithin(audio(), apos, inRightColumn ? apos - 1 : apos + 1, actCount());
    }
    if (keys().pressed(Key::Down)) moveWithin(audio(), apos, apos + 2, actCount());
    if (keys().pressed(Key::Up)) moveWithin(audio(), apos, apos - 2, actCount());
    if (!canDo() || !acceptPressed(keys())) return;
    // Called for its sound and its latch; narrate then sets the same state and puts in the text.
    enterMenu(BattleState::act3);
    narrate(apos == 0 ? checkText(row_, atkM, attackMark_) : stage(apos).text);
}

void objFight::chooseSpell() {
    moveCursor(world(), spos, spellTable.size(), Key::Up, Key::Down);
    const auto spell = static_cast<Spell>(spos);
    // A spell that costs too much is refused without a sound, and the list stays open.
    if (!canDo() || !acceptPressed(keys()) || !magic.canAfford(spell)) return;
    magic.cast(spell);
    if (spell == Spell::fullHeal) global.hp = global.hpMax;
    audio().play(spellTable[spos].sound);
    world().make<objSpellVisual>(onScreen({320, 190})).frame = spos;
    // narrate sets no latch itself, so it is done here.
    setTimer(unlatch, latchFrames);
    narrate("* You cast " + std::string(spellTable[spos].name) + "!");
}

void objFight::chooseItem() {
    if (keys().pressed(Key::Down)) moveWithin(audio(), itpos, itpos + 1, countItems(global.item));
    if (keys().pressed(Key::Up)) moveWithin(audio(), itpos, itpos - 1, countItems(global.item));
    if (!canDo() || !acceptPressed(keys())) return;
    setTimer(unlatch, latchFrames);
    world().make<objEatInFight>(position());
    // A cursor beyond a list that has become shorter goes back to the top: with itpos at 2 and two
    // items left, it becomes 0.
    if (itpos >= countItems(global.item)) itpos = 0;
}

void objFight::chooseMercy() {
    // Without a Flee entry the cursor stays where it is, on Spare from the start.
    if (row_.fleeable) moveCursor(world(), mpos, 2, Key::Up, Key::Down);
    if (!canDo() || !acceptPressed(keys())) return;
    if (mpos == 1) return flee();
    // If the enemy cannot be spared yet, the press does nothing and the menu stays open.
    if (spareable) spare();
}

void objFight::spare() {
    win();
    audio().play("sndDust");
    for (int puff = 0; puff < 8; ++puff) world().make<objDust>(onScreen({320, 190}));
}

void objFight::flee() {
    gact = BattleState::flee;
    fleeAnim = fleeStart;
    running_ = true;
    audio().play("sndFlee");
    textM_.start(chance().pick({"* Running away...", "* Fleeing...", "* Disconnecting...", "* Stop interrupting me.",
                                "* Stop annoying me.", "* I'm outta here."}));
    // Comes last because the enemy may call haltFlight here; if running_ were set after it, the
    // soul would run on.
    enemy_->onFlee();
}

} // namespace corvie
