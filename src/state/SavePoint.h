#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// The candle in its cage. Entering its room sets `savepoint` and `place`; its scene opens the save box.
class objSavePoint final : public InteractTrigger {
public:
    /// She is never farther from it than this when she saves.
    static constexpr double reach = 70;

private:
    void create() override;
};

class ObjectTypes;

void registerSavePoint(ObjectTypes& types);

} // namespace corvie
