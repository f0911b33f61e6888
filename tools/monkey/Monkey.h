#pragma once

#include "drive/Harness.h"

namespace corvie {

class objFight;

/// Plays by keys alone and by chance, but with enough sense to get somewhere: between its fits of hammering it walks
/// to exits, talks to things, rummages in the menu and sees battles through.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed);

    /// One whim, which takes from a few frames to a few hundred.
    void act();
    /// Walks to the farthest place that she can get to, and so across any line that starts a scene.
    void explore();
    /// Whether it has pressed the key that skips to the sentry station, after which the story is out of order.
    bool warped() const { return warped_; }

private:
    enum class Temper { kind, cruel, wild };

    void roam();
    void leaveRoom();
    void useSomething();
    void rummage();
    void read();
    void takeTurn(const objFight& fight);
    void hammer(int frames);
    void tap(std::initializer_list<Key> keys, int times);

    Harness& game_;
    Chance chance_;
    Temper temper_;
    bool warped_ = false;
};

} // namespace corvie
