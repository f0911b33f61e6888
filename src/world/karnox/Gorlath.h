#pragma once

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
        // The walk to the diner's table with the heroine: each of these sets the next.
        turnToTable = 4,
        reachChair = 5,
        climbIn = 6,
        sitDown = 7,
        leanIn = 8,
        // And away from it.
        leaveTable = 9,
        letHerGo = 10,
    };
    /// Of `sprGorlathHug`.
    enum HugFrame { lurking, armsOpen, armsClosing, holding, ribsOut };

    objGorlath() : TalkingActor("sprGorlath") {}

    bool overall = false; ///< the diner's scene sets his depth

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    bool belongsHere() const;
    void takeHisPlace();
    void lieInWait(objMainChar& heroine);
    void finishPose();
    void waitInTown(const objMainChar& heroine);
    void drawBlood();
    void escort(int timer, objMainChar& heroine);
    void sitAtTable(objMainChar& heroine);
    void drawOverTheFurniture(objMainChar& heroine, bool over);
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
