#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// Zib at the first meeting: a doll on a heap of dirt, until the heroine is near enough to bite.
class objZibOWFirstMeet final : public SceneActor {
public:
    /// Where the meeting stands, as `talk`.
    enum Stage { playingDead, twitched, awake, hasBitten, hasLaughed, struck, kingRevealed };
    enum Timer { endTwitch, noticed, springUp, greet, pounce, stopLaughing, gloat };
    enum Frame { doll, sprung, thrownOff, licking, grinning };

    void openAt(Stage stage);

private:
    void onTimer(int timer) override;
    void step() override;
};

/// The heroine starting back from the doll, and being bitten.
class objCorvieShockedDown final : public SceneActor {
    enum Timer { stopBacking, stopReeling, tearLoose, zibSlows, kneel, zibSpeaks };

    void create() override;
    void onTimer(int timer) override;
    void step() override { depth = -y; }
    void collide() override;

    void getBitten(objZibOWFirstMeet& zib);
};

/// The king's entrance: the dark in which he strikes, the figure that it lifts from, and his walk to the door.
class objBorvalAppearance final : public Instance {
public:
    /// Each starts that many frames from now, and cancels the other.
    void liftDarkIn(int frames);
    void lowerDarkIn(int frames);
    void introduceIn(int frames) { setTimer(introduce, frames); }
    void walkAway();

private:
    enum Timer { raiseAxe, zibGone = 2, speakUnseen = 5, liftDark, introduce, lowerDark, fadeAway };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    double dark_ = 1;
    Handle<Instance> king_;
};

/// The axe, alone in the dark.
class objBorvalAxe final : public Instance {
    enum Timer { swing, fadeOut };

    void create() override;
    void onTimer(int timer) override;
    void step() override;

    bool fading_ = false;
    bool struck_ = false;
};

class ObjectTypes;

void registerFirstMeeting(ObjectTypes& types);

} // namespace corvie
