#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// The figure at the far end of the town. It stops the heroine, turns them both to silhouettes, and speaks.
class objZoltBattleTrigger final : public SceneActor {
public:
    /// The values of `talk`.
    enum Talk { waiting, faceOff, spotless, stained };

    double alp = 0;              ///< grows during the face-off: she darkens from 2, and he shows from 5
    Colour col = colours::black; ///< white once he has named himself

private:
    enum Timer { speak = 0 };

    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;
};

/// Takes the view from the heroine and carries it a little way east, to have both duellists in it.
class objCameraZolt final : public Instance {
    enum Timer { halt };

    void create() override;
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case halt: stop(); break;
        }
    }
};

class ObjectTypes;

void registerDuelGround(ObjectTypes& types);

} // namespace corvie
