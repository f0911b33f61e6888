/*
 * Shows the notice that a new topic is unlocked, and the menu page on which the topics are read.
 * The two work through shared counters in `global`: the notice raises zibSpeakMax and sets
 * shouldCheck, and the page clears that flag and turns its pages within the count that topicCount
 * makes of zibSpeakMax. Texts are picked by index, so their order in the table is the order of
 * unlocking.
 */
#include "menus/Topics.h"

#include <algorithm>

#include "runtime/ObjectTypes.h"
#include "ui/Cursor.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

constexpr std::string_view topics[] = {
    "--INTRO--\n"
    "  We're a team now! Stitched!\n"
    "  Look in on me here, often.\n"
    "  It's dark in your pocket.",

    "--GORLATH--\n"
    "  Careful with the long one.\n"
    "  That coat is all sleeve,\n"
    "  and it's tricks all the way\n"
    "  up. Watch him. I don't like\n"
    "  his grin, and I know grins!",

    "--ZOLT--\n"
    "  Looks stupid, doesn't he?\n"
    "  He isn't. He's cracked.\n"
    "  Mind his puzzles, and his\n"
    "  famous orange attack.\n"
    "  I like you in one piece.",
};

/// An edited save may claim more topics than there are.
int topicCount() {
    // zibSpeakMax is the highest index unlocked, so 0 gives one topic and 2 gives three; 7 is held
    // at 3, which keeps the page inside the table.
    return std::clamp<int>(global.zibSpeakMax + 1, 1, std::size(topics));
}

} // namespace

void objShowNewTopic::create() {
    global.talkOption = true;
    // The first topic comes with the menu entry itself.
    if (!world().inRoom("rmRRHLast")) ++global.zibSpeakMax;
    global.shouldCheck = true;
    setTimer(leave, 90);
}

void objShowNewTopic::step() {
    // The notice starts hidden at 60 and needs twelve steps of 5 to reach 0. Leaving, it is at 60
    // after twelve steps and at 65 after the thirteenth, which passes the strict test below and
    // destroys it.
    offset_ = leaving_ ? offset_ + 5 : std::max(offset_ - 5, 0.0);
    if (offset_ > hiddenOffset) destroy();
}

void objShowNewTopic::draw(Painter& painter) {
    painter.useViewCoordinates();
    const Point slide{0, offset_};
    drawFramedBox(painter, Box{450, 430, 660, 500}.moved(slide)); // it runs off the right and the bottom
    painter.setFont("fntFixedsys");
    painter.text(Point{460, 436} + slide, "NEW TOPIC", {.colour = colours::yellow});
    painter.text(Point{460, 462} + slide, "Check your menu!", {.scale = 0.5, .alpha = 0.4});
}

void objTalkMenu::readKeys() {
    moveCursor(world(), global.zibSpeak, topicCount(), Key::Left, Key::Right);
}

void objTalkMenu::drawContents(Painter& painter) const {
    const int topic = wrapped(global.zibSpeak, 0, topicCount());
    painter.text({240, 30}, "ZIB SPEAKS...");
    painter.text({280, 60}, '[' + std::to_string(topic + 1) + '/' + std::to_string(topicCount()) + ']', {.alpha = 0.5});
    painter.sprite("sprZibbieFace", 10, {10, 220}, {.scale = 3});
    painter.text({160, 100}, topics[topic]);
}

void registerTopics(ObjectTypes& types) {
    types.add<objTalkMenu>("objTalkMenu", {.depth = depths::menu - 1});
    types.add<objShowNewTopic>("objShowNewTopic", {.depth = depths::textBox - 1});
}

} // namespace corvie
