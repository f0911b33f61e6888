#pragma once

#include "runtime/Timetable.h"
#include "state/InteractTrigger.h"

namespace corvie {

/// A third of the sand man. One hides in each of three rooms.
class objGrittle final : public InteractTrigger {
public:
    /// The saved flag of this room's Grittle.
    bool& handedOver() const;

private:
    void create() override;
};

/// A Grittle on its way to the sand man.
class objGrittleDisexist final : public Instance {
    void create() override;
    void step() override;
};

/// Grows by a ball for each Grittle, wakes when he is given a nose, says his piece and falls apart.
class objSandmanOW final : public InteractTrigger {
public:
    /// `global.sandmanLevel`, once it is past counting Grittles.
    enum Level { built = 3, waking, crumbling, gone };

private:
    void create() override;
    void step() override;

    void wake();
    void crumble();

    Timetable waking_; ///< from the step in which he has his nose, one frame a step
};

/// The lights go out for a moment.
class objBlackFlash final : public Instance {
    enum Timer { lift };

    void create() override;
    void onTimer(int timer) override;
    void draw(Painter& painter) override;
};

class ObjectTypes;

void registerSandman(ObjectTypes& types);

} // namespace corvie
