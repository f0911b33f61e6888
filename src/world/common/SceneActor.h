#pragma once

#include <span>
#include <string>

#include "state/MainChar.h"

namespace corvie {

/// Once the heroine is east of `x`, an actor at this `talk` goes on to the next.
struct TalkPoint {
    int talk;
    double x;
};

/// A figure in a scene. It keeps the timing in timetables and opens the director, which keeps the words; the director's
/// last page starts one of the actor's timetables, and so they take turns until one of them frees the heroine.
class SceneActor : public Instance {
public:
    int talk = 0;       ///< which of its blocks is live
    bool canDo = true;  ///< its next trigger may fire; firing clears this
    bool shake = false; ///< it is drawn trembling

protected:
    /// Null before she has woken, and once the game is over.
    objMainChar* player() const { return world().first<objMainChar>(); }

    void openDirector();
    /// What a trigger does: clears `canDo`, stops the heroine and opens the director.
    void freezeAndTalk();
    /// For the step handler of an actor who speaks as she walks east.
    void talkAt(std::span<const TalkPoint> points);

    /// This frame's offset from trembling.
    Point jitter() const;
    void draw(Painter& painter) override;
};

/// An actor with a walk for each facing: `sprBorval` stands for `sprBorvalDown`, `sprBorvalRight` and so on.
class WalkingActor : public SceneActor {
public:
    Facing dir = Facing::down;
    bool defaultt = true; ///< false while a scene's sprite stays in place of the walk

    /// Keeps this sprite until `defaultt` is set again.
    void pose(std::string_view spriteName, double poseSpeed = 0);
    void walk(Facing facing, Point velocity);
    void stand(Facing facing) { walk(facing, {}); }

protected:
    explicit WalkingActor(std::string walkSprites) : walkSprites_(std::move(walkSprites)) {}

    /// For the step handler: unless it poses, the sprite for `dir`, striding while it moves, sorted by y.
    void showWalk();

private:
    std::string walkSprites_;
};

} // namespace corvie
