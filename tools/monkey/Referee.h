#pragma once

#include "drive/Harness.h"

namespace corvie {

/// Watches a game for the states that no player should ever be left in, and throws a Fault at the first.
class Referee {
public:
    /// Longer than the longest scene, read slowly, or the credits.
    static constexpr int patience = 5 * 60 * World::normalFrameRate;

    explicit Referee(Harness& game) : game_(game) {}

    /// To be called after every frame: a heroine who is free has to be in sight, on the floor of her room.
    void watch();
    /// Presses what a sensible player would, until she has been free for a moment, it is her turn in a battle, or the
    /// main menu is up.
    void demandControl();
    /// Whether she is free, but can get to neither an exit nor anything to press accept at.
    bool shutIn() const;

private:
    bool inControl() const;
    const char* misplacement() const;

    Harness& game_;
    int framesMisplaced_ = 0;
};

/// Null unless there is a heroine and she may move.
objMainChar* freeHeroine(World& world);

} // namespace corvie
