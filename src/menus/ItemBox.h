#pragma once

#include "menus/ItemTable.h"
#include "runtime/Instance.h"
#include "ui/Typewriter.h"

namespace corvie {

/// The one-page box that uses, describes or drops the item under the menu's cursor.
class objMenuUsing final : public Instance {
    void create() override;
    void step() override;
    void draw(Painter& painter) override;

    std::string page() const;
    void beginUse() const;
    void finish() const;

    int slot_ = 0;
    int action_ = 0;
    std::string name_;
    const Item* item_ = nullptr; ///< null for a name that the table lacks
    bool begun_ = false;
    Typewriter typewriter_;
};

class ObjectTypes;

void registerItemBox(ObjectTypes& types);

} // namespace corvie
