/*
 * Drives the heroine through a room frame by frame. The step deals with death first, then holds or
 * moves her, lets ice, walking, the menu and steam pads act in turn, and ends by choosing a
 * sprite; collide stops her at walls before it tests hazards and water. These stages share
 * canMove: freeze clears it, timers and landings set it again, and walking, random battles and
 * exits wait for it.
 */
#include "state/MainChar.h"

#include <algorithm>
#include "state/ArmorOverlay.h"

#include "runtime/ObjectTypes.h"
#include "state/DangerLook.h"
#include "state/Encounters.h"
#include "state/Fades.h"
#include "state/FloorPieces.h"
#include "state/LevelTable.h"
#include "state/Shakes.h"

namespace corvie {
namespace {

constexpr double flightGravity = 0.5;

void countSecond() {
    if (++global.sec < 60) return;
    global.sec = 0;
    ++global.mins;
}

} // namespace

void freezePlayer(World& world) {
    if (auto* player = world.first<objMainChar>()) player->freeze();
}

void objMainChar::freeze() {
    canMove = false;
    stop();
    heldUntil_ = world().frameNumber() + 1; // whoever would free her may run before the holder's next step
}

// A freeze in frame 100 holds through frame 101, so this can free her from frame 102 on; a holder
// that freezes her in every frame keeps pushing that limit ahead. In a glide or flight it does
// nothing, because the landing gives control back.
void objMainChar::freeUnlessHeld() {
    if (world().frameNumber() > heldUntil_ && jumpstate == Jump::onFoot) canMove = true;
}

void objMainChar::march(Facing facing, double pace) {
    // With gameplayOnly still set, her step would stop her whenever canMove is false, and would
    // choose her sprite itself.
    gameplayOnly = false;
    global.dir = facing;
    setSprite("spr_Corvie_" + facingDigit(facing));
    frameSpeed = 0.2;
    setMotion(angleOf(facing), pace);
}

void objMainChar::halt() {
    stop();
    holdFrame(0);
}

void objMainChar::create() {
    setMask("spr_Corvie_0");
    chooseSprite();
    moveTo({global.fx, global.fy});
    depth = -y;
    world().follow(*this);
    world().make<objPlayerBlackScreen>(position());
    world().make<objPlayerHpBox>(position());
    world().make<objMainCharMask>(position());
    setTimer(arrive, 10);
    setTimer(tick, World::normalFrameRate);
}

void objMainChar::onTimer(int timer) {
    switch (named<Timer>(timer)) {
        case tick:
            countSecond();
            setTimer(tick, World::normalFrameRate);
            break;
        case handBack:
            canMove = true;
            slip = false;
            break;
        case dryOff:
            water = false;
            audio().play("sndClick");
            break;
        case menuGuard: canMenuContact = true; break;
        case arrive: freeUnlessHeld(); break;
        case recover: canHurt = true; break;
        case steady: shaking = false; break;
    }
}

void objMainChar::step() {
    gravity = jumpstate == Jump::flying ? flightGravity : 0;
    if (!world().exists<objMinorScreenShake>()) world().view().secondOrigin = view();
    if (global.hp <= 0) return die();
    holdOrFollowScene();
    if (gameplayOnly) animateWalk();
    fadeDangerLook();
    startRandomBattle();
    // Has to follow holdOrFollowScene, which stops her while canMove is false; the slide then puts
    // the ice's speed back.
    slide();
    ripple();
    if (canMove && !slip) walk();
    runMenu();
    applyLevel();
    if (!overall) depth = -y;
    runItemList();
    global.hp = std::min(global.hp, global.hpMax);
    showHurt();
    runSteamJump();
    // Follows runSteamJump, which clears canMove when a pad draws her in, so exit markers beneath
    // a glide or flight do not fire.
    takeExit();
    readDanceKey();
    openTopicPage();
    chooseSprite();
}

void objMainChar::collide() {
    previous = previous - Point{xspeed, yspeed}; // a scene's push into a wall is undone too
    stopAtSolids();
    touchHazards();
    touchDangerZones();
    touchWater();
}

void objMainChar::holdOrFollowScene() {
    if (gameplayOnly) {
        // Flight is exempt because canMove is false throughout it, and a stop would cancel the
        // launch.
        if (!canMove && jumpstate != Jump::flying) stop();
        xspeed = yspeed = 0;
    }
    moveTo(position() + Point{xspeed, yspeed});
}

void objMainChar::animateWalk() {
    // A belt can bring her speed to 0 while she walks against it, so a standstill there does not
    // end the animation.
    if (hspeed == 0 && vspeed == 0 && !touching<Belt>()) move = false;
    if (move || wallDance) {
        frameSpeed = 0.2;
    } else {
        holdFrame(0);
    }
    splash();
    danceAtWall();
}

bool objMainChar::fading() const {
    return world().exists<objRoomIntro>() || world().exists<objRoomOutro>();
}

void objMainChar::startRandomBattle() {
    // While something here holds the battle back, the timer keeps its value, so the battle starts
    // once she is free again.
    if (global.grindTimer <= framesBetweenEncounters || !canMove || !gameplayOnly || fading()) return;
    global.grindTimer = 0;
    freeze();
    world().make<objToFight>(position());
    drawRandomEnemy(world());
}

void objMainChar::takeExit() {
    if (!world().overlapping<ExitMarker>(exitReach(position()))) {
        atExit_ = false;
    } else if (canMove && !atExit_) {
        atExit_ = true; // a marker that leads nowhere fires again only once she has left it
        freeze();
        world().make<objRoomOutro>(viewCentre());
    }
}

void registerMainChar(ObjectTypes& types) {
    types.add<objMainChar>("objMainChar", {.scale = 2, .frameSpeed = 0, .madeFirst = true});
    types.add<objMainCharMask>("objMainCharMask", {.visible = false});
}

} // namespace corvie
