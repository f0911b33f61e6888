#pragma once

#include "state/FloorPieces.h"

namespace corvie {

/// A steam pad. The heroine does the flying herself; the pad gathers steam and blows in time with her.
class objSteamJumper final : public SteamPad {
    enum Timer { blow, rest };
    enum class State { idle, windingUp, blowing };

    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void draw(Painter& painter) override;

    int plumeFrame() const;

    State state_ = State::idle;
    int age_ = 0;
};

/// A puff of steam that rises, turns and thins out. A pad's big ones swell, and lean the way that it throws.
class objSteam final : public Instance {
public:
    enum class Size { normal, big };

    explicit objSteam(Size size) : size_(size) {}

private:
    void create() override;
    void step() override;

    Size size_;
    double spin_ = 0;
    double thinning_ = 0;
};

class ObjectTypes;

void registerSteamJumper(ObjectTypes& types);

} // namespace corvie
