#pragma once

#include "state/InteractTrigger.h"

namespace corvie {

/// The dead tree. It names the first save spot, and sheds a leaf now and then.
class objDeadTree final : public InteractTrigger {
    enum Timer { shed };

    void create() override;
    void onTimer(int timer) override;

    void awaitLeaf();
};

/// A leaf that drifts down from the tree, skids a little and fades.
class objRHHLeafFall final : public Instance {
    enum Timer { fade };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;

    double groundY_ = 0;
    bool landed_ = false;
};

class ObjectTypes;

void registerDeadTree(ObjectTypes& types);

} // namespace corvie
