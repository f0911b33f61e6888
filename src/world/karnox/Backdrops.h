#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// Slides the room's first backgrounds so that they pass at half the speed of the view.
class Parallax final : public Instance {
public:
    explicit Parallax(std::size_t layers) : layers_(layers) {}

private:
    void create() override { slide(); }
    void step() override { slide(); }

    void slide();

    std::size_t layers_;
};

/// A tree between the camera and the road, which passes faster than the view.
class objForegroundTree final : public Instance {
    void create() override;
    void step() override;

    double placedX_ = 0;
};

/// Two banks of dust that drift past each other along the bottom of the view.
class objKarnoxDesertDust final : public Instance {
    void step() override;
    void draw(Painter& painter) override;

    int scroll_ = 0;
};

/// A sandstorm that thickens as she walks east and clears as she walks back.
class objKarnoxDesertStorm final : public Instance {
public:
    double alp = 0; ///< not held between 0 and 1: it remembers how far in she is

private:
    void step() override;
    void draw(Painter& painter) override;

    int scroll_ = 0;
};

/// The glow that swells and sinks over toxic water.
class objToxicLight final : public Instance {
    void step() override;

    bool shrinking_ = false;
};

class ObjectTypes;

void registerBackdrops(ObjectTypes& types);

} // namespace corvie
