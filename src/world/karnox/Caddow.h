#pragma once

#include "world/karnox/TalkingActor.h"

namespace corvie {

/// The king's son, who loiters at the town's gate.
class objCaddow final : public TalkingActor {
public:
    /// The values of `caddowDState`.
    enum State { stranger, friendly, uneasy };

    objCaddow() : TalkingActor("sprCaddow") {}

    /// How he feels about her once they have met.
    static State mood() { return global.genocide() ? uneasy : friendly; }

private:
    void create() override { canTalk = world().inRoom("rmDTBegin"); }
    void step() override {
        TalkingActor::step();
        if (global.caddowDState != stranger) global.caddowDState = mood();
    }
};

class ObjectTypes;

void registerCaddow(ObjectTypes& types);

} // namespace corvie
