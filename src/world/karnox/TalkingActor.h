#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// A walking actor whom the heroine can go up to and talk to, and who turns to her when she does.
class TalkingActor : public WalkingActor {
public:
    bool canTalk = false;
    bool talking = false; ///< from her press until the talk's last page clears it

protected:
    using WalkingActor::WalkingActor;

    /// Listens for her, faces her, shows his walk, and is gone once he has faded.
    void step() override;

private:
    void face(Point her);
};

} // namespace corvie
