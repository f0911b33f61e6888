/*
 * Runs the duel's bone attacks as timetables counted in frames. The base class advances the count
 * each step and then calls `play`, whose checks fire on their own frames. One attack picks its
 * timetable by the fight's `turn`, the other has a single one. A Sundown ends by resuming the
 * fight's script, the remaining timetables by ending the turn.
 */
#include "enemies/duel/DuelAttacks.h"

#include <algorithm>

#include "battle/Fight.h"
#include "battle/Soul.h"
#include "enemies/Sway.h"
#include "enemies/duel/Bones.h"
#include "enemies/duel/Brothers.h"
#include "enemies/duel/TimedAttack.h"
#include "state/Shakes.h"

namespace corvie {
namespace {

/// The moves that both forms of the Sundown are made of.
class DuelTimetable : public TimedAttack {
protected:
    Point foot(Side side) const { return boxCentre() + Point{70.0 * static_cast<int>(side), 68}; }
    void sendOrangeBone() { world().make("objOrangeBone", foot(anySide(chance()))); }
    void lowerSign() { world().make("objSunDOWN", onScreen({320, -120})); }

    void splash() {
        audio().play("sndWater");
        world().make<objMinorScreenShake>(position());
    }

    // The turn goes on after a Sundown, so the script resumes here where `finish` would call
    // `endTurn`.
    void handBack() {
        fight().continueScript(lineAfterSundown);
        destroy();
    }
};

class objZoltAttacks final : public DuelTimetable {
    void play() override {
        swingGap();
        switch (fight().turn) {
            case 0: return sundown();
            case 2: return crossingGates();
            case 3: return spikes();
            default: return;
        }
    }

    // Speed changes by 0.1 a frame towards 60 and overshoots, so the gap swings around that
    // height. From rest at 0 it moves 0.1, then 0.2, then 0.3. The clamp follows the move, so with
    // a limit of 2 a single step can reach 2.1.
    void swingGap() {
        const double limit = fight().turn == 2 ? 3 : 2;
        yChange_ += below(yy_, 60) ? 0.1 : -0.1;
        yy_ += yChange_;
        yChange_ = std::clamp(yChange_, -limit, limit);
    }

    void sundown() {
        if (at(nextBone_) && nextBone_ <= 150) {
            sendOrangeBone();
            // The next bone must lie on a later frame, or it would never be matched: a draw of 3
            // on frame 30 gives 36. Past 150 the bones stop, ahead of the sign at 165.
            nextBone_ += 2 * chance().whole(1, 5);
        }
        if (at(165)) lowerSign();
        if (at(180)) audio().pause(duelMusic);
        if (at(350)) splash();
        if (at(370)) {
            paintSoul(SoulColour::orange);
            audio().play("sndBink");
        }
        if (every(20, 420, 540)) objBoneGate::send(world(), foot(fromRight), yy_);
        if (at(600)) handBack();
    }

    void crossingGates() {
        if (at(1)) paintSoul(SoulColour::orange);
        if (every(20, 60, 180)) objBoneGate::send(world(), foot(fromRight), yy_, 6);
        if (every(20, 209, 289)) objBoneGate::send(world(), foot(fromLeft), yy_, 6);
        if (at(370)) send("objTBDownWide", {{0, -360}});
        if (at(420)) finish();
    }

    void spikes() {
        if (at(1)) paintSoul(SoulColour::orange);
        if (at(40)) send("objBonespike", {{-50, -85}, {0, -85}, {50, -85}});
        if (at(100)) send("objBonespike", {{-85, -50}, {-85, 0}, {-85, 50}});
        if (at(160)) {
            send("objBonespike", {{-85, 0}, {0, -85}, {0, 85}, {85, 0}});
            send("objTBLeftWide", {{-350, -50}, {-350, 50}});
        }
        if (at(220)) finish();
    }

    void finish() {
        fight().endTurn();
        destroy();
    }

    int nextBone_ = 30;
    double yy_ = 0; ///< where the next gate's gap begins
    double yChange_ = 0;
};

/// A quicker Sundown that ends on the ring, in a tunnel of gates.
class objSundownSpecial final : public DuelTimetable {
    void play() override {
        if (at(nextBone_) && nextBone_ <= 80) {
            sendOrangeBone();
            nextBone_ += chance().whole(2, 6);
        }
        if (at(80)) lowerSign();
        if (at(140)) audio().pause(duelMusic);
        if (at(280)) freezeSoul();
        if (at(310)) {
            for (auto* soul : world().all<objSoul>()) soul->glideToRing();
            audio().play("sndBink");
        }
        if (every(1, 330, 400)) gap_.advance();
        // Comes after `advance`, so a gate gets this frame's gap, which has been moving since five
        // frames before the first gate.
        if (every(4, 335, 400)) objBoneGate::send(world(), foot(fromRight), gap_.value);
        if (at(445)) handBack();
    }

    // Holds the soul one pixel above the middle for the 30 frames until it glides to the ring. The
    // splash stays outside the loop, so it comes once however many souls there are.
    void freezeSoul() {
        for (auto* soul : world().all<objSoul>()) {
            soul->mode = SoulMode::frozen;
            soul->moveTo(boxCentre() + Point{0, -1});
            soul->stop();
        }
        splash();
    }

    int nextBone_ = 20;
    Sway gap_{.value = 60, .pace = 2, .low = 30, .high = 90};
};

} // namespace

void addDuelAttacks(ObjectTypes& types) {
    types.add<objZoltAttacks>("objZoltAttacks");
    types.add<objSundownSpecial>("objSundownSpecial");
}

} // namespace corvie
