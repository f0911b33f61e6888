#pragma once

#include "menus/FullPage.h"
#include "menus/Inventory.h"

namespace corvie {

/// The Inventory and the StorageBox side by side; accept moves an item across.
class objBoxMenu final : public FullPage {
public:
    enum Column { inventory, box };

    int hpos = inventory;
    int vpos = 0;

    /// The job of `objBoxWorking`: moves the item under the cursor to the other list, if that has room.
    static void transfer(World& world);

private:
    enum Timer { openingGuard = 0 };

    void create() override { setTimer(openingGuard, 4); }
    void readKeys() override;
    void drawContents(Painter& painter) const override;
};

class ObjectTypes;

void registerStorageBox(ObjectTypes& types);

} // namespace corvie
