/*
 * Builds the conditions and effects with which scenes test and direct Gorlath and Zolt, and passes
 * the music between the area and Zolt. The functions that take values run while a script is put
 * together; the closures they return carry copies and look the brothers up when they are called.
 * The functions that take a Director act at once.
 */
#include "scenes/Brothers.h"

#include "world/karnox/KarnoxTheme.h"

namespace corvie::scenes {
namespace {

template <class Brother>
Condition presentAt(StoryEvent event, std::optional<int> talk = {}) {
    return [=](Director& d) {
        const auto* brother = d.world().first<Brother>();
        // Without a talk to match, value_or falls back on the brother's own, which is compared
        // with itself and passes: at talk 3 an empty talk gives 3 == 3, while a talk of 2 gives 2
        // == 3. The null test has to stay in front of these reads.
        return brother && global.event == event && talk.value_or(brother->talk) == brother->talk;
    };
}

template <class Brother, class Change>
Effect direct(Change change) {
    return [change](Director& d) { d.each<Brother>(change); };
}

} // namespace

Condition gorlathAt(StoryEvent event) {
    return presentAt<objGorlath>(event);
}
Condition zoltAt(StoryEvent event) {
    return presentAt<objZolt>(event);
}
Condition gorlathAt(StoryEvent event, int talk) {
    return presentAt<objGorlath>(event, talk);
}
Condition zoltAt(StoryEvent event, int talk) {
    return presentAt<objZolt>(event, talk);
}

Effect gorlathFaces(Facing facing) {
    return direct<objGorlath>([=](auto& him) { him.dir = facing; });
}

Effect zoltFaces(Facing facing) {
    return direct<objZolt>([=](auto& him) { him.dir = facing; });
}

Effect gorlathPoses(std::string sprite, double frameSpeed) {
    return direct<objGorlath>([sprite = std::move(sprite), frameSpeed](auto& him) { him.pose(sprite, frameSpeed); });
}

Effect zoltPoses(std::string sprite, double frameSpeed) {
    return direct<objZolt>([sprite = std::move(sprite), frameSpeed](auto& him) { him.pose(sprite, frameSpeed); });
}

Effect gorlathAtEase() {
    return direct<objGorlath>([](auto& him) { him.defaultt = true; });
}

Effect zoltAtEase() {
    return direct<objZolt>([](auto& him) { him.defaultt = true; });
}

Effect gorlathWalksOn(double speed) {
    return direct<objGorlath>([=](auto& him) {
        him.dir = Facing::right;
        him.hspeed = speed;
    });
}

void zoltTakesTheStage(Director& d) {
    // A repeated call ends here, so the tune does not start over and the theme is not paused a
    // second time.
    if (d.audio().playing("musEhHehHah")) return;
    d.audio().loop("musEhHehHah");
    pauseKarnoxTheme(d.audio());
}

void resumeAreaTheme(Director& d) {
    resumeKarnoxTheme(d.audio());
}

void announceTopic(Director& d) {
    // One at a time: while an earlier one is still in the room, nothing is made.
    if (!d.world().exists("objShowNewTopic")) d.world().make("objShowNewTopic", d.position());
}

} // namespace corvie::scenes
