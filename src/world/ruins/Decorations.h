#pragma once

#include "runtime/World.h"
#include "state/InteractTrigger.h"

namespace corvie {

/// Scenery that only has to be sorted among the figures.
class Decoration : public Instance {
public:
    explicit Decoration(Sorting sorting) : sorting_(sorting) {}

protected:
    void create() override { sortAmongFigures(*this, sorting_); }

private:
    Sorting sorting_;
};

/// A tile of falling water. Placed upside down, it runs backwards so that it still falls.
class objRRHWaterfall final : public Decoration {
public:
    objRRHWaterfall() : Decoration(Sorting::onWall) {}

private:
    void create() override;
};

/// A corner web, which has a tenant in October.
class objSpiderWeb final : public Instance {
    void create() override;
};

/// A wall torch. Its flame runs through four frames, then through the same four mirrored.
class objTorch final : public Instance {
    void create() override;
    void step() override { ++age_; }
    void draw(Painter& painter) override;

    int age_ = 0;
};

/// Slides the town's three rows of far rooftops, each at its own share of the view's pace.
class objTownBGControl final : public Instance {
    void step() override;
};

/// A test card: Right goes on to the next room, if there is one.
class objFakeScreen final : public Instance {
    void onKeys() override;
};

class ObjectTypes;

void registerDecorations(ObjectTypes& types);

} // namespace corvie
