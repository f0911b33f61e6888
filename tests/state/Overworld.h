#pragma once

#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "state/FloorPieces.h"
#include "state/HandOvers.h"
#include "state/Hazard.h"
#include "state/InteractTrigger.h"
#include "support/Placements.h"

namespace corvie {

/// A game with bare floor pieces, in which what the player hands over to does nothing but exist.
class Overworld : public testing::Test {
protected:
    /// Holds her as a battle, a shop or a director does.
    struct Holder final : Instance {
        void step() override { world().first<objMainChar>()->freeze(); }
    };
    struct Lever final : InteractTrigger {
        bool pulled = false;
        void interact() override { pulled = true; }
    };

    Overworld() {
        ObjectTypes& types = game.world.types();
        types.add<Belt>("beltRight", {}, Facing::right);
        types.add<Ice>("ice");
        types.add<SteamPad>("pad");
        types.add<ShallowWater>("water");
        types.add<Hazard>("spikes", {}, harms::spikes);
        types.add<Hazard>("rock", {}, harms::fallingRock);
        types.add<Lever>("lever", {.solid = true});
        types.add<Holder>("battle");
        for (const char* name : {"soul", "gameOver", "itemBox", "topicPage"}) types.add<Instance>(name);
        game.world.provide(HandOvers{"battle", "soul", "gameOver", "itemBox", "topicPage"});
    }

    static Placement pad(Point place, double angle) { return {.type = "pad", .position = place, .angle = angle}; }

    /// A test room under the name of a real one, so that the ExitTable and the save points know it.
    void enterAs(std::string name, Point spawn, std::vector<Placement> others = {}) {
        others.push_back({.type = "objMainChar"});
        game.enterRoom(Room{.name = std::move(name), .placements = std::move(others)}, spawn);
        game.wait(10);
    }

    objMainChar& player() { return game.player(); }
    bool heard(std::string_view sound) { return game.world.audio().playing(sound); }

    Harness game;
};

} // namespace corvie
