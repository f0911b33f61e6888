#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// A burger clerk on holiday, in the one place where no customer could possibly find him.
class objFritlowOW final : public InteractTrigger {
public:
    /// The values of `global.fritState`.
    enum State { unmet, outraged, selling };

    /// He opens an eye; a moment later he jumps, and takes up the talk again.
    void noticeHer();
    void giveUp() { img_ = resigned; }

private:
    enum Timer { jump = 0, shout = 1 };
    enum Frame { deckchair, resting, peeking, shouting, resigned };

    void create() override;
    void onTimer(int timer) override;
    void draw(Painter& painter) override;

    Frame img_ = resting;
};

class ObjectTypes;

void registerFritlow(ObjectTypes& types);

} // namespace corvie
