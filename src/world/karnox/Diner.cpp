/*
 * Runs the diner: the waitress, the menu of questions at the table, and the ambush at the door.
 * Picking a question hides the menu, stores theme and restarts the director; answered() greys that
 * question and shows the menu again three steps later, until Finish destroys it. objZoltScene
 * waits for the heroine to pass the doormat, then a timetable moves them both and opens the
 * director; leave() starts a second timetable that fades his shadow.
 */
#include "world/karnox/Diner.h"

#include "dialogue/Director.h"
#include "runtime/ObjectTypes.h"
#include "runtime/Painter.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"
#include "ui/Keys.h"
#include "world/common/Figures.h"
#include "world/common/Prop.h"

namespace corvie {

namespace {

// In the order of Theme, since one index serves both the labels and the choices.
constexpr std::string_view themeLabels[] = {"You?",  "Zolt?",   "Borval?", "Incident?",
                                            "Food?", "Toxins?", "Jovrin?", "Finish"};
constexpr double doormat = 440;

} // namespace

void objSpindraOW::create() {
    if (global.genocide()) return destroy();
    if (!global.spindraState) setSprite("sprSpindraUp");
}

void objSpindraOW::step() {
    InteractTrigger::step();
    const auto* director = world().first<Director>();
    if (director && can && !director->talkEnd()) {
        frameSpeed = 0.2;
    } else {
        holdFrame(0);
    }
}

void objGorlathAnswers::answered() {
    asked_.at(static_cast<std::size_t>(theme)) = true;
    setTimer(appear, 3);
}

void objGorlathAnswers::step() {
    if (!can) return;
    // Z takes the place that this frame's arrows lead to before the cursor goes round, so off the edge nothing is
    // chosen.
    const int column = posh_ + pressedAlong(keys(), Key::Left, Key::Right);
    const int row = posv_ + pressedAlong(keys(), Key::Up, Key::Down);
    const bool onTheGrid = column >= 0 && column < columns && row >= 0 && row < rows;
    moveCursor(world(), posh_, columns, Key::Left, Key::Right);
    moveCursor(world(), posv_, rows, Key::Up, Key::Down);
    // In the right column, Right and Z pressed together give column 2: the cursor wraps to 0, but
    // nothing is picked.
    if (acceptPressed(keys()) && onTheGrid) pick(underCursor());
}

void objGorlathAnswers::pick(Theme choice) {
    if (asked_.at(static_cast<std::size_t>(choice))) return;
    can = false;
    theme = choice;
    if (theme == Theme::finish) {
        // Set before the restart below, which Finish reaches as well, so the director starts over
        // with the new event in place.
        global.event = StoryEvent::questionsDone;
        destroy();
    }
    for (Director* director : world().all<Director>()) director->restart();
}

void objGorlathAnswers::draw(Painter& painter) {
    if (!can) return;
    const auto cell = [](int column, int row) { return Point{150 + 200.0 * column, 306 + 40.0 * row}; };
    painter.useViewCoordinates();
    painter.setFont("fntFixedsys");
    // Undoes the sum in underCursor(), posh_ * rows + posv_: choice 6 is column 1, row 2, drawn at
    // (350, 386).
    for (int choice = 0; choice < columns * rows; ++choice)
        painter.text(cell(choice / rows, choice % rows), themeLabels[choice], {.alpha = asked_.at(choice) ? 0.5 : 1});
    painter.sprite("sprSoul", 0, cell(posh_, posv_) + Point{-15, 15});
}

void objZoltScene::create() {
    if (global.event > StoryEvent::supperOver) destroy();
}

void objZoltScene::step() {
    objMainChar* heroine = player();
    // A nonzero talk marks the scene as begun, which keeps it from starting again and lets draw()
    // show him.
    if (!heroine || talk != 0 || heroine->y <= doormat) return;
    talk = 1;
    // Takes back any overshoot, say to 443, so that the timed moves start from one place.
    heroine->y = doormat;
    heroine->freeze();
    global.dir = Facing::down;
    audio().pause("musTheSmoker");
    audio().play("sndWallSmash");
    alp_ = 0.5;
    staging_.start(&objZoltScene::blockingTheDoor);
}

void objZoltScene::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case clock: staging_.play(); break;
    }
}

// From the moment that she reaches the doormat: she backs away from his shadow, and he steps in.
void objZoltScene::blockingTheDoor() {
    objMainChar* heroine = player();
    if (!heroine) return staging_.stop();
    if (staging_.at(60)) {
        // A speed of -1 with Facing::down backs her up the room while she still faces the door.
        heroine->march(Facing::down, -1);
        heroine->frameSpeed = 0.1;
    }
    if (staging_.at(120)) {
        heroine->halt();
        heroine->gameplayOnly = true;
        vspeed = -1;
    }
    if (staging_.at(160)) stop();
    if (staging_.at(190)) {
        openDirector();
        staging_.stop();
    }
}

void objZoltScene::leave() {
    vspeed = 2;
    staging_.start(&objZoltScene::leaving);
}

void objZoltScene::leaving() {
    if (!player()) return staging_.stop();
    if (!staging_.every(1, 10)) return;
    // About fifty of these cuts use up the shadow's 0.5. The last may land just below 0, which is
    // why both tests of alp_ compare with 0 by order and not for equality.
    alp_ -= 0.01;
    if (alp_ <= 0) staging_.stop();
}

void objZoltScene::draw(Painter& painter) {
    if (alp_ > 0) painter.sprite("sprSpindraRestShadow", 0, {}, {.scale = 2, .alpha = alp_});
    if (talk != 0) painter.sprite("sprZoltCostume", img, position(), {.scale = 2});
}

void registerDiner(ObjectTypes& types) {
    types.add<objSpindraOW>("objSpindraOW", fixture("sprSpindraDown"));
    types.add<objProp>("objSpindraRestChairLeft", fixture("sprSpindraRestChair"));
    types.add<objSpindraRestChairRight>("objSpindraRestChairRight", fixture("sprSpindraRestChair"));
    types.add<objGorlathAnswers>("objGorlathAnswers", {.depth = depths::textBox - 1});
    types.add<objZoltScene>("objZoltScene", {.depth = limelight});
}

} // namespace corvie
