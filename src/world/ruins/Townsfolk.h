#pragma once

#include "runtime/World.h"
#include "state/InteractTrigger.h"

namespace corvie {

/// The steps of `global.pondrelState`.
enum AlleyKey { keyNotOffered, keyRefused, keyGiven, keyDropped, keyPickedUp };

/// One of the three toads in the town square. On the Genocide route they have fled, and only the key is left.
class objPondrelNPC final : public InteractTrigger {
public:
    enum Timer { vanish = 1 };
    enum class Role { none, adviser, miser, warden };

    /// Where it sits says which of the three it is.
    Role role() const;

private:
    void create() override;
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case vanish: destroy(); break;
        }
    }
};

/// A boxer on its break, who talks with its mitts.
class objEyvoNPC final : public InteractTrigger {
    void create() override;
    void step() override;
};

/// The foxglove with the Weird Paper. Rid of that, it wanders off as soon as she has left.
class objBrivelNPC final : public InteractTrigger {
    void create() override;
};

class ObjectTypes;

void registerTownsfolk(ObjectTypes& types);

} // namespace corvie
