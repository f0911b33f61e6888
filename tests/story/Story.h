#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "state/StoryEvent.h"
#include "story/Playthrough.h"
#include "story/SceneOverlaps.h"

namespace corvie::story {

/// Plays a stretch of the story from the room where it begins. Whatever a test plays, the director must open one block
/// at a time: where two are live at once, only the later one's words show, and the order in game/SceneOrder.cpp
/// decides.
class Story : public testing::Test {
protected:
    struct Opening {
        Point spawn; ///< where `begin` puts her unless it is told
        /// Whether on the genocide route `begin` empties the second area of monsters too, and not only the first.
        bool secondAreaCleared = false;
        /// Whether `begin` sees through the scene that the room opens with.
        bool sitThrough = false;
    };

    explicit Story(Playthrough::Tactics tactics) : Story(std::move(tactics), Opening{}) {}
    Story(Playthrough::Tactics tactics, Opening opening) : play(game, std::move(tactics)), opening_(opening) {}

    /// Enters the room with the story that far on, and with whatever else has been set.
    void startIn(std::string_view room, Point spawn, StoryEvent event) {
        global.event = event;
        game.enterRoom(room, spawn);
    }

    /// A new game, in the second area, entered at that room with the story that far on and nothing read yet.
    void begin(std::string_view room, StoryEvent event, Route route = Route::pacifist) {
        begin(room, event, route, opening_.spawn);
    }
    void begin(std::string_view room, StoryEvent event, Route route, Point spawn) {
        game.newGame();
        global.area = 2;
        global.route = route;
        if (global.genocide()) {
            global.area1monsters = 0;
            if (opening_.secondAreaCleared) global.area2monsters = 0;
        }
        startIn(room, spawn, event);
        play.transcript.clear();
        if (opening_.sitThrough) play.sitThrough();
    }

    void TearDown() override { EXPECT_EQ(overlaps_.seen(), "") << "two blocks were live at once"; }

    Harness game;
    Playthrough play;

private:
    Opening opening_;
    SceneOverlaps overlaps_{game.world};
};

} // namespace corvie::story
