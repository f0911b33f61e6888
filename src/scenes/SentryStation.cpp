// Gorlath's hot dogs, with and without Gorlath.

#include "dialogue/Vocabulary.h"
#include "scenes/Sale.h"
#include "scenes/Scenes.h"

namespace corvie::scenes {
namespace {

// "No" is the right-hand answer, and choosing it closes the talk there. That is why both selling
// blocks can put tellOutcome and settleUp straight after this page: only a "Yes" gets that far.
Page yesOrNo() {
    return ask("", "Yes", "No").closeOnRight(4);
}

bool atTheStand(Director& d) {
    return d.playerNear("objGorlathStand", 100);
}

/// Only the warp key brings her here so soon.
Block notOpenYet() {
    return {.key = [](Director& d) { return global.event < StoryEvent::hotDogStand && atTheStand(d); },
            .pages = {say("* The grill is cold. You are\n  a good deal too early."), close(4)}};
}

// The price page is given a function, so it quotes whatever hotDog() charges at that moment.
// honestyBox has its 30G written into the words instead, so a new price has to be typed in there
// as well.
Block gorlathSells() {
    return {.key = [](Director& d) { return global.event == StoryEvent::hotDogStand && atTheStand(d); },
            .pages = {
                gorlath(GorlathFace::winking, "EVENING.{15} CARE FOR A HOT DOG?\nNO RELATION TO THE GUARD."),
                gorlath(GorlathFace::lazy, [] { return std::to_string(hotDog().price()) + " G EACH."; }),
                yesOrNo(),
                tellOutcome(hotDog()),
                settleUp(hotDog()),
            }};
}

// On a genocide route only the question is worded differently; the outcome and the settling up are
// the same two pages Gorlath uses.
Block honestyBox() {
    return {.key = [](Director& d) { return global.event > StoryEvent::hotDogStand && atTheStand(d); },
            .pages = {
                say("* Nobody is on duty, but the smell\n  of hot dogs is doing a lovely job."),
                say("* Leave 30G and take one?").onGenocide("* Steal one?"),
                yesOrNo(),
                tellOutcome(hotDog()),
                settleUp(hotDog()),
            }};
}

} // namespace

// The three keys divide the story at hotDogStand with <, == and >, so at the stand exactly one of
// them holds whatever the event, and their order here decides nothing. A new block would need a
// stretch of the story taken from one of these.
Script sentryStation() {
    return {notOpenYet(), gorlathSells(), honestyBox()};
}

} // namespace corvie::scenes
