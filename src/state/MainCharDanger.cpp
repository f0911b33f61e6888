/*
 * Handles the heroine's death, damage and danger look. touchHazards passes one armed hazard to
 * takeHit, which clears canHurt until the recover timer sets it again, and showHurt turns the
 * shaking flag and a frame counter into a tilted view and a blinking soul. Danger zones set the
 * direction of the fade, and fadeDangerLook moves alp one step a frame.
 */
#include <algorithm>

#include "state/DangerLook.h"
#include "state/HandOvers.h"
#include "state/Hazard.h"
#include "state/MainChar.h"
#include "state/Shakes.h"

namespace corvie {
namespace {

constexpr double dangerFadeStep = 0.1;
constexpr int blinkFrames = 5;
constexpr int tiltFrames = 5;

} // namespace

/// She lives on, hidden, through a battle, so this ends the game for bullets too.
void objMainChar::die() {
    const auto& handOvers = world().provided<HandOvers>();
    const Instance* soul = world().first(handOvers.soul);
    global.hp = 0;
    // Once she is destroyed, showHurt no longer runs to level a tilted view.
    world().view().angle = 0;
    world().view().secondShown = false;
    world().make(handOvers.gameOver, soul ? soul->position() : position());
    destroy();
}

void objMainChar::fadeDangerLook() {
    const double moved = alp + (alping ? dangerFadeStep : -dangerFadeStep);
    alp = std::clamp(std::round(moved * 10) / 10, 0.0, 1.0); // so that it comes to rest on exactly 0 and 1
}

void objMainChar::showHurt() {
    soulImInd_ = (soulImInd_ + 1) % (2 * blinkFrames);
    // The counter runs from 0 to 9: the flash goes on at 5 and off at 0. takeHit sets it to 4 with
    // the flash already on, so the next call reaches 5 and leaves it on.
    if (soulImInd_ % blinkFrames == 0) soulIm_ = soulImInd_ != 0;
    world().view().angle = shaking ? chance().whole(-1, 1) : 0;
}

void objMainChar::touchHazards() {
    if (!canHurt) return;
    for (const Hazard* hazard : world().all<Hazard>()) {
        if (hazard->armed(*this) && touches(*hazard)) return takeHit(*hazard);
    }
}

void objMainChar::takeHit(const Hazard& hazard) {
    canHurt = false;
    setTimer(recover, hazard.harm.safeFrames);
    global.hp -= hazard.harm.hp;
    soulImInd_ = blinkFrames - 1;
    soulIm_ = true;
    audio().play("sndSoulHurt");
    shaking = true;
    setTimer(steady, tiltFrames);
    world().make<objMinorScreenShake>(position());
}

void objMainChar::touchDangerZones() {
    if (touching<objDangerIn>()) {
        // In a fade-in from 0, alp is 0.1 for a single frame, so one blink is made.
        if (same(alp, dangerFadeStep)) world().make<objMainCharSoulBlink>(position());
        alping = true;
    }
    if (touching<objDangerOut>()) alping = false;
}

} // namespace corvie
