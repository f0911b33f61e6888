// Gorlath's hot dogs, with and without Gorlath.

#include "dialogue/Vocabulary.h"
#include "menus/Inventory.h"
#include "menus/Pickups.h"
#include "scenes/Scenes.h"

namespace corvie::scenes {
namespace {

constexpr int whileHeMindsIt = 40;

bool tooPoor() {
    return global.g < hotDogPrice();
}

Page outcome() {
    return say("* (You got Hot-Dog!)")
        .when(tooPoor, "* You don't have enough\n  money.")
        .when(pocketsFull, "* Your pockets is full.");
}

void takeOne(Director& d) {
    if (!tooPoor() && !pocketsFull()) d.world().make("objGotHotDog", d.position());
}

Page yesOrNo() {
    return ask("", "Yes", "No").closeOnRight(4);
}

bool atTheStand(Director& d) {
    return d.playerNear("objGorlathStand", 100);
}

/// Only the warp key brings her here so soon.
Block notOpenYet() {
    return {.key = [](Director& d) { return global.event < whileHeMindsIt && atTheStand(d); },
            .pages = {say("* The grill is cold. You are\n  a good deal too early."), close(4)}};
}

Block gorlathSells() {
    return {.key = [](Director& d) { return global.event == whileHeMindsIt && atTheStand(d); },
            .pages = {
                gorlath(10, "EVENING.{15} CARE FOR A HOT DOG?\nNO RELATION TO THE GUARD."),
                gorlath(0, [] { return std::to_string(hotDogPrice()) + " G EACH."; }),
                yesOrNo(),
                outcome(),
                close(4).then(takeOne),
            }};
}

Block honestyBox() {
    return {.key = [](Director& d) { return global.event > whileHeMindsIt && atTheStand(d); },
            .pages = {
                say("* Nobody is on duty, but the smell\n  of hot dogs is doing a lovely job."),
                say("* Leave 30G and take one?").onGenocide("* Steal one?"),
                yesOrNo(),
                outcome(),
                close(4).then(takeOne),
            }};
}

} // namespace

Script sentryStation() {
    return {notOpenYet(), gorlathSells(), honestyBox()};
}

} // namespace corvie::scenes
