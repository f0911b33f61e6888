// He walks her to a table at the diner, sits her down, speaks his piece to Zib, and walks her out again.

#include "world/karnox/Gorlath.h"

namespace corvie {
namespace {

constexpr double escortSpeed = 6;

} // namespace

// From her first stride into the diner: along, up to the chair, and into it.
void objGorlath::walkingToTheTable() {
    objMainChar* heroine = player();
    if (!heroine) return staging_.stop();
    if (staging_.at(35)) {
        walk(Facing::left, {-escortSpeed, 0});
        heroine->march(Facing::left, escortSpeed);
    }
    if (staging_.at(45)) stand(Facing::up);
    if (staging_.at(60)) {
        walk(Facing::up, {0, -escortSpeed});
        heroine->march(Facing::up, escortSpeed);
        drawOverTheFurniture(*heroine, true);
    }
    if (staging_.at(67)) sitAtTable(*heroine);
    if (staging_.at(97)) {
        openDirector();
        staging_.stop();
    }
}

void objGorlath::leaningIn() {
    if (staging_.at(40)) {
        audio().pause("musTheSmoker");
        frame = 1;
    }
    if (staging_.at(80)) {
        openDirector();
        staging_.stop();
    }
}

// From his first stride away from the table.
void objGorlath::leavingTheTable() {
    objMainChar* heroine = player();
    if (!heroine) return staging_.stop();
    if (staging_.at(5)) {
        walk(Facing::down, {0, escortSpeed});
        heroine->march(Facing::down, escortSpeed);
        audio().resume("musTheSmoker");
    }
    if (staging_.at(15)) {
        heroine->gameplayOnly = true;
        heroine->halt();
        heroine->freeIn(15);
        drawOverTheFurniture(*heroine, false);
        staging_.stop();
    }
}

void objGorlath::sitAtTable(objMainChar& heroine) {
    stand(Facing::left);
    pose("sprGorlathSpindras");
    frame = 0;
    heroine.halt();
    heroine.gameplayOnly = true;
    heroine.moveTo(heroine.position() + Point{-18, -22});
    global.dir = Facing::right;
    global.event = StoryEvent::atTheTable;
    audio().play("sndClick");
}

void objGorlath::drawOverTheFurniture(objMainChar& heroine, bool over) {
    for (Instance* chair : world().all("objSpindraRestChairLeft")) chair->solid = !over;
    overall = heroine.overall = over;
    if (over) depth = heroine.depth = -999;
}

} // namespace corvie
