#pragma once

#include <array>

#include "runtime/Timetable.h"
#include "state/InteractTrigger.h"
#include "world/common/SceneActor.h"

namespace corvie {

/// The baker, waiting tables. Until she has met the heroine she keeps her back to the room.
class objSpindraOW final : public InteractTrigger {
    void create() override;
    void step() override;
};

/// The diner's chair, turned to face left.
class objSpindraRestChairRight final : public Instance {
    void create() override {
        xscale = -2;
        depth = -y;
    }
};

/// What the heroine may ask Gorlath at the table, each thing once. It stands in the director's empty box, and
/// restarts the director on whatever she picks.
class objGorlathAnswers final : public Instance {
public:
    /// Down the left column, then down the right.
    enum class Theme { you, zolt, borval, incident, food, toxins, jovrin, finish };

    Theme theme = Theme::you;
    bool can = false; ///< it is shown, and takes keys

    Theme underCursor() const { return static_cast<Theme>(posh_ * rows + posv_); }
    /// Greys out `theme`, and comes back for the next question.
    void answered();

private:
    enum Timer { appear = 0 };
    static constexpr int columns = 2;
    static constexpr int rows = 4;

    void create() override { setTimer(appear, 2); }
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case appear: can = true; break;
        }
    }
    void step() override;
    void draw(Painter& painter) override;

    void pick(Theme choice);

    int posh_ = 0;
    int posv_ = 0;
    std::array<bool, std::size_t{columns} * rows> asked_{};
};

/// Zolt in disguise. He lurks outside the diner's door, unseen, until the heroine tries to leave.
class objZoltScene final : public SceneActor {
public:
    /// Of `sprZoltCostume`.
    enum Pose { looming, pointing, duelling };

    Pose img = looming;

    /// He backs out of the door, and takes his shadow with him.
    void leave();

private:
    enum Timer { clock };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    void blockingTheDoor();
    void leaving();

    double alp_ = 0; ///< of his shadow over the room
    Staging<objZoltScene> staging_{*this, clock};
};

class ObjectTypes;

void registerDiner(ObjectTypes& types);

} // namespace corvie
