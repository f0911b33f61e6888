/*
 * Counts the frames the heroine walks in encounter zones, and plays the passage from the map into
 * a battle. objPondrelFightTrigger makes an objToFight at her position, whose timers first blink
 * the soul and then let step glide it to the first button, where the battle takes over. Her danger
 * look links the parts: objToFight switches it on and off through alping, and the zones count only
 * while alp is 0. enemyIndex has to be set before objToFight is made, since create reads it for
 * the warning.
 */
#include "state/Encounters.h"

#include "runtime/ObjectTypes.h"
#include "state/Fades.h"
#include "state/HandOvers.h"
#include "state/MainChar.h"
#include "ui/Depths.h"

namespace corvie {
namespace {

constexpr std::string_view areaTracks[] = {"musForgottenPalace", "musExcessOfToxicity", "musExcessOfToxicity_Geno"};
constexpr int warningFrames = 20;
constexpr int blinkFrames = 3;
constexpr int blinkingFrames = 12;
constexpr Point firstButton{50, 450};

// In area 2 both counts matter unless genocide() holds: area2monsters has to be above 1 and
// area1monsters must not be 0. Areas other than 1 and 2 have no roaming.
bool monstersRoam() {
    if (global.area == 1) return global.event < StoryEvent::kingGone;
    if (global.area != 2) return false;
    return global.genocide() || (global.area2monsters > 1 && global.area1monsters != 0);
}

void setDangerLook(World& world, bool on) {
    if (auto* player = world.first<objMainChar>()) player->alping = on;
}

void glideToFirstButton(Instance& soul) {
    // The target is worked out afresh on each call, so it follows a moving view. The speed is an
    // eighth of what is left: 80 away gives 10, then 70 away gives 8.75.
    const Point target = soul.view() + firstButton;
    soul.moveToward(target, distance(soul.position(), target) / 8);
}

} // namespace

void pauseAreaMusic(Audio& audio) {
    for (const std::string_view track : areaTracks) audio.pause(track);
}

void resumeAreaMusic(Audio& audio) {
    for (const std::string_view track : areaTracks) audio.resume(track);
}

// An area with no list, or an empty one, leaves enemyIndex as it was.
void drawRandomEnemy(World& world) {
    const auto& roamers = world.provided<Roamers>().ofArea;
    const auto found = roamers.find(global.area);
    if (found != roamers.end() && !found->second.empty())
        global.enemyIndex = world.chance().pickFrom(found->second, "roaming enemies");
}

void objGrindThing::step() {
    const auto* player = touching<objMainChar>();
    if (player && player->speed() != 0 && player->alp == 0 && monstersRoam()) ++global.grindTimer;
}

void objPondrelFightTrigger::collide() {
    const auto* player = touching<objMainChar>();
    if (!player) return;
    world().make<objToFight>(player->position());
    // The trigger goes at once, so one touch makes only one objToFight.
    destroy();
}

void objToFight::create() {
    alpha = 0;
    setDangerLook(world(), true);
    freezePlayer(world());
    const bool warned = global.enemyIndex != enemy::lankrig; // the ghost gives no warning
    if (warned) audio().play("sndWarning");
    const int delay = warned ? warningFrames : 1;
    setTimer(showSoul, delay);
    // With a warning the soul shows at 20 and 26 and glides at 32; without one it shows at 1 and 7
    // and glides at 13.
    setTimer(glide, delay + blinkingFrames);
}

void objToFight::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case showSoul:
            alpha = 1;
            audio().play("sndClick");
            blackedOut_ = true;
            pauseAreaMusic(audio());
            setTimer(hideSoul, blinkFrames);
            break;
        case hideSoul:
            alpha = 0;
            audio().play("sndClick");
            frame = 1; // only the first flash is white
            setTimer(showSoul, blinkFrames);
            break;
        case glide:
            alpha = 1;
            audio().play("sndSoulMove");
            // Both blink timers are cleared, or the soul would go on vanishing while it glides.
            setTimer(showSoul, 0);
            setTimer(hideSoul, 0);
            movingTo_ = true;
            setDangerLook(world(), false);
            break;
    }
}

void objToFight::step() {
    freezePlayer(world());
    if (!movingTo_) return;
    // Steps of an eighth never land exactly on the button, so touching a circle of 0.2 round it is
    // enough.
    if (shape().overlaps(Circle{view() + firstButton, 0.2})) return startBattle();
    glideToFirstButton(*this);
}

void objToFight::startBattle() {
    world().make(world().provided<HandOvers>().battle, view());
    world().make<objRoomIntro>(viewCentre());
    destroy();
}

void objToFight::draw(Painter& painter) {
    if (blackedOut_) painter.cover(colours::black);
    painter.self(*this);
}

void objToFightQuaxlen::create() {
    visible = false;
    audio().play("sndQuaxlenEncuntler");
    setTimer(showSoul, warningFrames);
    setTimer(glide, warningFrames + blinkingFrames);
}

void objToFightQuaxlen::onTimer(int timer) {
    visible = true;
    switch (named<Timer>(timer)) {
        case showSoul:
            movingTo_ = false;
            pauseAreaMusic(audio());
            audio().play("sndSoulMoveQuaxlen");
            break;
        case glide: movingTo_ = true; break;
    }
}

void objToFightQuaxlen::step() {
    freezePlayer(world());
    if (movingTo_) glideToFirstButton(*this);
}

void objToFightQuaxlen::draw(Painter& painter) {
    painter.cover(colours::black);
    painter.self(*this);
}

void registerEncounters(ObjectTypes& types) {
    types.add<objGrindThing>("objGrindThing");
    types.add<objPondrelFightTrigger>("objPondrelFightTrigger",
                                      {.sprite = "sprFightTrigger", .scale = 2, .frameSpeed = 0.05});
    types.add<objToFight>("objToFight",
                          {.sprite = "sprSoulEnter", .scale = 2, .frameSpeed = 0, .depth = depths::curtain});
    types.add<objToFightQuaxlen>("objToFightQuaxlen", {.sprite = "sprSoulREAL", .scale = 2, .depth = depths::curtain});
}

} // namespace corvie
