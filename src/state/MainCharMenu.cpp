/*
 * Drives the player's menu frame by frame: runMenu() opens and closes it and reads the keys of its
 * pages, runItemList() handles the item page, and openTopicPage() the talk row. They share
 * canMenu, which is false while the menu is open, mact, the page on show, and canMenuContact,
 * without which the item and talk pages ignore accept.
 */
#include "state/HandOvers.h"
#include "state/MainChar.h"
#include "ui/Cursor.h"
#include "ui/Keys.h"

namespace corvie {
namespace {

constexpr int rowCount = 3;
constexpr int actionCount = 3;
constexpr double mostDangerForMenu = 0.25;

} // namespace

void objMainChar::runMenu() {
    if (!canMenu) freeze();
    if (menuPressed(keys()) && canMenu && canMove && below(alp, mostDangerForMenu) && !fading()) openMenu();
    // Comes before the page keys are read: the cancel press that leaves the stat page sets mact to
    // nothing down there, and would otherwise close the whole menu in the same frame.
    if (cancelPressed(keys()) && !canMenu && mact == MenuPage::nothing) canMenu = canMove = true;
    if (!canMenu) readMenuPageKeys();
}

void objMainChar::openMenu() {
    freeze();
    audio().play("sndMenuChange");
    dog = chance().oneIn(15);
    canMenu = false;
    mact = MenuPage::nothing;
    gmpos = itemRow;
    ipos = iposMax = 0;
    gipos = useItem;
    canItem = false;
    canMenuContact = true;
}

void objMainChar::readMenuPageKeys() {
    switch (mact) {
        case MenuPage::nothing:
            moveCursor(world(), gmpos, rowCount, Key::Up, Key::Down);
            if (!acceptPressed(keys())) break;
            if (gmpos == statRow) {
                mact = MenuPage::stat;
            } else if (gmpos == itemRow && global.item[0] != noItem && canMenuContact) {
                // Testing slot 0 is enough only while the filled slots stay packed at the front.
                mact = MenuPage::item;
                // Keeps runItemList() from taking this same press as the choice of an item.
                guardMenu(2);
            }
            if (mact != MenuPage::nothing) audio().play("sndMenuChoose");
            break;
        case MenuPage::stat:
            if (cancelPressed(keys())) mact = MenuPage::nothing;
            break;
        case MenuPage::item:
            if (!cancelPressed(keys()) || !canMenuContact) break;
            // Cancel goes back one level: from the actions to the list, or from the list to the
            // rows.
            if (!canItem) mact = MenuPage::nothing;
            canItem = false;
            guardMenu(2);
            break;
    }
}

void objMainChar::runItemList() {
    // Wraps what the last call left: with iposMax 2, Down on row 2 makes ipos 3, and the next call
    // turns it into 0.
    if (ipos > iposMax) ipos = 0;
    if (ipos < 0) ipos = iposMax;
    // Ends on the last filled slot; with none filled, iposMax keeps its old value.
    for (int slot = 0; slot < std::ssize(global.item); ++slot) {
        if (global.item[slot] != noItem) iposMax = slot;
    }
    if (mact != MenuPage::item || canMenu) return;

    if (canItem) {
        moveCursor(world(), gipos, actionCount, Key::Left, Key::Right);
    } else if (keys().pressed(Key::Down) || keys().pressed(Key::Up)) {
        ipos += pressedAlong(keys(), Key::Up, Key::Down);
        audio().play("sndMenuChange");
    }
    if (!acceptPressed(keys()) || !canMenuContact) return;

    audio().play("sndMenuChoose");
    guardMenu(canItem ? 5 : 2);
    if (canItem) { // the item box gives control back
        world().make(world().provided<HandOvers>().itemBox, position());
        canMenu = true;
        mact = MenuPage::nothing;
    }
    // The first accept picks the item and turns to its actions; the second picks the action, and
    // this flip leaves canItem false again.
    canItem = !canItem;
}

void objMainChar::openTopicPage() {
    const bool offered = !canMenu && mact == MenuPage::nothing && gmpos == talkRow && global.talkOption;
    if (!offered || !canMenuContact || !acceptPressed(keys())) return;
    audio().play("sndMenuChoose");
    canMenu = true; // the page gives control back
    world().make(world().provided<HandOvers>().topicPage, position());
}

/// Every part of the menu sees a key press, so the one that changes the page shuts the others out for a moment.
void objMainChar::guardMenu(int frames) {
    canMenuContact = false;
    setTimer(menuGuard, frames);
}

} // namespace corvie
