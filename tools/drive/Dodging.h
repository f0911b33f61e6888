#pragma once

#include <map>

#include "drive/Harness.h"

namespace corvie {

class objSoul;

/// Steers a free soul by the arrow keys as a good player would: it supposes that each bullet goes on as it is going,
/// tries a few short moves in its head, and starts on the one that keeps clear longest.
class Dodger {
public:
    explicit Dodger(Harness& game) : game_(game) {}
    Dodger(const Dodger&) = delete;
    Dodger& operator=(const Dodger&) = delete;
    ~Dodger() { letGo(); }

    void steerOneFrame();
    void letGo() { holdArrows({}); }

private:
    struct Sighting {
        Point position;
        Point velocity;
    };

    Point safestWay(const objSoul& soul);
    void holdArrows(Point way);

    Harness& game_;
    std::map<const Instance*, Sighting> lastSeen_;
};

} // namespace corvie
