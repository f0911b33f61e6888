#pragma once

#include "runtime/Timetable.h"
#include "world/karnox/TalkingActor.h"

namespace corvie {

/// The tall skeleton. Each room that he appears in holds one, which decides from the story whether he is there.
class objGorlath final : public TalkingActor {
public:
    enum Timer {
        speak = 0,
        wound = 1, ///< the hug draws blood, again and again until this is cancelled
        steady = 2,
        linger = 3, ///< he stops, and may be talked to
        clock = 4,
    };
    /// Of `sprGorlathHug`.
    enum HugFrame { lurking, armsOpen, armsClosing, holding, ribsOut };

    objGorlath() : TalkingActor("sprGorlath") {}

    bool overall = false; ///< the diner's scene sets his depth

    // At the diner, each is what follows the page that closes on it.
    void walkHerToTheTable() { staging_.start(&objGorlath::walkingToTheTable); }
    void leanIn() { staging_.start(&objGorlath::leaningIn); }
    void leaveTheTable() { staging_.start(&objGorlath::leavingTheTable); }

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    bool belongsHere() const;
    void takeHisPlace();
    void finishPose();

    // In the hallway (GorlathHallway.cpp).
    void lieInWait(objMainChar& heroine);
    void drawBlood();

    // At the diner (GorlathDiner.cpp).
    void walkingToTheTable();
    void leaningIn();
    void leavingTheTable();
    void sitAtTable(objMainChar& heroine);
    void drawOverTheFurniture(objMainChar& heroine, bool over);

    // In town (GorlathTown.cpp).
    void waitInTown(const objMainChar& heroine);

    Staging<objGorlath> staging_{*this, clock};
};

/// The first glimpse of him: a silhouette that lopes out of the desert's first room.
class objGorlathRunAway final : public Instance {
    void create() override;
    void step() override;
};

/// The second: a shape down the road that is gone before she can get a good look.
class objGorlathShadow final : public Instance {
    void create() override;
    void step() override;

    bool fading_ = false;
};

class ObjectTypes;

void registerGorlath(ObjectTypes& types);

} // namespace corvie
