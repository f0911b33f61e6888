#pragma once

#include "runtime/Timetable.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// The king, who guides the heroine through the first area. Many rooms place him; he stays only in the one that the
/// story has reached, speaks when she crosses his line there, and fades out when his walk meets an exit.
class objBorval final : public WalkingActor {
public:
    enum Timer { fade, waitForHer, turnEast, speak, listenAgain, strike, clock, goHome };
    /// His `talk` in the last room of the basement.
    enum Talk {
        defied = -12,
        offeredMercy = -11,
        unanswered = -10,
        askingWhy = -1,
        forbidding = 0,
        weeping = 1,
        parting = 2
    };

    /// He breaks a soul jar, swallows the soul, and works himself up to the battle.
    bool passion = false;

    objBorval() : WalkingActor("sprBorval") {}

    /// Follows the page on which he lets go of her.
    void standBack() { staging_.start(&objBorval::standingBack); }

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;
    void draw(Painter& painter) override;

    void takePlace();
    void watch(const objMainChar& heroine);
    void watchPuzzleHall(const objMainChar& heroine);
    void watchPracticeYard(const objMainChar& heroine);
    void leadOnNorth(StoryEvent nextEvent);
    /// Puts every pillar behind him while one stands close by, until they sort themselves again in their own step.
    void keepPillarsBehind();

    // BorvalBasement.cpp
    void watchBasement(const objMainChar& heroine);
    /// Stops her with a click, the spike wall down; it goes up behind her as he speaks.
    void springTheMaze();
    void strikeHer();
    void startForHome();
    void leaveForGood();
    void rage();
    void standingBack();

    Staging<objBorval> staging_{*this, clock};
    Timetable rage_; ///< from the page that sets `passion`, one frame a step
};

class ObjectTypes;

void registerBorval(ObjectTypes& types);

} // namespace corvie
