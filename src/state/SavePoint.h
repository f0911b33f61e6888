#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// The candle in its cage. Entering its room sets `savepoint` and `place`; its scene opens the save box.
class objSavePoint final : public InteractTrigger {
    void create() override;
};

} // namespace corvie
