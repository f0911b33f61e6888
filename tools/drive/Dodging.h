#pragma once

#include <map>

#include "drive/Harness.h"

namespace corvie {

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
    void holdArrows(Point way);

    Harness& game_;
    std::map<const Instance*, Point> lastSeen_;
};

} // namespace corvie
