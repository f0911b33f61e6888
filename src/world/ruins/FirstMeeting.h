#pragma once

#include "runtime/Timetable.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// Zib at the first meeting: a doll on a heap of dirt, until the heroine is near enough to bite.
class objZibOWFirstMeet final : public SceneActor {
public:
    /// Where the meeting stands, as `talk`.
    enum Stage { playingDead, twitched, awake, hasBitten, hasLaughed, struck, kingRevealed };
    enum Frame { doll, sprung, thrownOff, licking, grinning };

    void openAt(Stage stage);

    // Each is what follows the page that closes on it.
    void twitch();
    void springUp() { staging_.start(&objZibOWFirstMeet::springingUp); }
    void pounce() { staging_.start(&objZibOWFirstMeet::pouncing); }
    void laugh();

private:
    enum Timer { clock };

    void onTimer(int timer) override;
    void step() override;

    void twitching();
    void springingUp();
    void pouncing();
    void laughing();

    Staging<objZibOWFirstMeet> staging_{*this, clock};
};

/// The heroine starting back from the doll, and being bitten.
class objCorvieShockedDown final : public SceneActor {
    enum Timer { stopBacking, clock };

    void create() override;
    void onTimer(int timer) override;
    void step() override { depth = -y; }
    void collide() override;

    void getBitten(objZibOWFirstMeet& zib);
    void bitten();

    Staging<objCorvieShockedDown> staging_{*this, clock};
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
    enum Timer { clock, liftDark, introduce, lowerDark, fadeAway };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void strikingInTheDark();

    double dark_ = 1;
    Handle<Instance> king_;
    Staging<objBorvalAppearance> staging_{*this, clock};
};

/// The axe, alone in the dark.
class objBorvalAxe final : public Instance {
public:
    void swing();
    void fadeOut() { fading_ = true; }

private:
    void create() override;
    void step() override;

    bool fading_ = false;
    bool struck_ = false;
};

class ObjectTypes;

void registerFirstMeeting(ObjectTypes& types);

} // namespace corvie
