#pragma once

#include "runtime/Timetable.h"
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
    enum Timer { clock };
    enum Frame { deckchair, resting, peeking, shouting, resigned };

    void create() override;
    void onTimer(int timer) override;
    void draw(Painter& painter) override;

    void noticing();

    Frame img_ = resting;
    bool shaking_ = false;
    Staging<objFritlowOW> staging_{*this, clock};
};

class ObjectTypes;

void registerFritlow(ObjectTypes& types);

} // namespace corvie
