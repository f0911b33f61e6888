#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// The king, who guides the heroine through the first area. Many rooms place him; he stays only in the one that the
/// story has reached, speaks when she crosses his line there, and fades out when his walk meets an exit.
class objBorval final : public WalkingActor {
public:
    enum Timer { fade, waitForHer, turnEast, speak, listenAgain };

    objBorval() : WalkingActor("sprBorval") {}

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
    void leadOnNorth(int nextEvent);
};

} // namespace corvie
