#pragma once

#include "world/common/SceneActor.h"

namespace corvie {

/// Zib on the viaduct: drops onto the balustrade, and keeps pace with the heroine while it makes its offer.
class objZibTalk final : public SceneActor {
public:
    enum Talk { unseen, calling, landed, apologising, explaining, tempting, flattering, promising, parting };

    void dropIn();
    void standAtEase();
    void leapAway();

private:
    enum Timer { land = 0 };

    void create() override;
    void onTimer(int timer) override;
    void step() override;

    void keepPace(const objMainChar& heroine);
};

class ObjectTypes;

void registerZibTalk(ObjectTypes& types);

} // namespace corvie
