/*
 * Pins down the order in which the world runs a frame and what happens when handlers change the
 * world in the middle of one. Spies write each handler call into a shared log, and the tests
 * compare that log for a single frame with the expected text. Other tests cover room changes, the
 * view, animation, the keyboard, paths and the timekeeping of sounds.
 */
#include <gtest/gtest.h>
#include <functional>

#include "drive/Harness.h"
#include "runtime/Fault.h"
#include "runtime/Path.h"

namespace corvie {
namespace {

/// Writes each of its handlers into a log, and runs whatever the test hangs on it.
class Spy : public Instance {
public:
    // Needed where the world makes a spy by its type name, as from a room's placements; such a spy
    // has no log and stays silent.
    Spy() = default;
    Spy(std::string name, std::string& log) : name_(std::move(name)), log_(&log) {}

    // Called after the handler has been logged, so the log shows a handler even if the hook then
    // destroys its spy.
    std::function<void(const std::string& handler)> also;

private:
    void note(const std::string& handler) {
        if (log_) *log_ += name_ + '.' + handler + ' ';
        if (also) also(handler);
    }
    void onTimer(int timer) override { note("timer" + std::to_string(timer)); }
    void onKeys() override { note("keys"); }
    void step() override { note("step"); }
    void collide() override { note("collide"); }
    void onAnimationEnd() override { note("end"); }
    void draw(Painter& /*painter*/) override { note("draw"); }
    void onDestroy() override { note("destroy"); }

    std::string name_;
    std::string* log_ = nullptr;
};

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        world.types().add<Spy>("Spy");
        game.enterRoom(Room{.name = "here"}, {});
    }

    Spy& spy(const std::string& name) { return world.make<Spy>({}, name, log); }
    // Empties the log first, so the result holds the handlers of this one frame and nothing from
    // the setup or earlier frames.
    std::string nextFrame() {
        log.clear();
        game.wait(1);
        return log;
    }

    Harness game;
    World& world = game.world;
    std::string log;
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrderOldestFirstAndDrawsDeepestFirstButNothingHidden) {
    Spy& a = spy("a");
    Spy& b = spy("b");
    a.setTimer(7, 1);
    a.setTimer(2, 1);
    b.setTimer(0, 1);
    b.depth = 5;
    b.setSprite("spr_Corvie_0");
    // The animation runs past its last frame here, which brings b.end between the collisions and
    // the drawing.
    b.frame = 3;
    // Timers go by instance and then by number, not by the order they were set in: a.timer2 comes
    // before a.timer7. Greater depth is drawn earlier, so b comes before the older a.
    EXPECT_EQ(nextFrame(),
              "a.timer2 a.timer7 b.timer0 a.keys b.keys a.step b.step a.collide b.collide b.end b.draw a.draw ");
    b.visible = false;
    EXPECT_EQ(nextFrame(), "a.keys b.keys a.step b.step a.collide b.collide a.draw ");
}

TEST_F(WorldTest, AnInstanceMadeInAStepMovesAtOnceButStepsInTheNextFrame) {
    Spy* child = nullptr;
    spy("a").also = [&](const std::string& handler) {
        // The hook runs for each handler and again in the next frame; the check on child keeps it
        // to one birth.
        if (handler != "step" || child) return;
        child = &spy("b");
        child->gravity = 2;
    };
    // The child has missed the key and step phases of this frame but joins in from the move on, so
    // it collides and is drawn.
    EXPECT_EQ(nextFrame(), "a.keys a.step a.collide b.collide a.draw b.draw ");
    EXPECT_EQ(child->y, 2) << "gravity goes into the speed before the move";
    EXPECT_NE(nextFrame().find("b.step"), std::string::npos);
}

TEST_F(WorldTest, ATimerFiresAfterItsCountWhicheverPhaseSetIt) {
    // In the timer phase the younger instance's turn is still to come in the same frame, and this
    // must not shorten its count to 2.
    for (const std::string phase : {"timer0", "step", "draw"}) {
        Spy& setter = spy("setter");
        Spy& later = spy("later");
        std::int64_t setAt = 0;
        std::int64_t firedAt = 0;
        setter.setTimer(0, 1);
        setter.also = [&](const std::string& handler) {
            if (handler != phase || setAt != 0) return;
            setAt = world.frameNumber();
            later.setTimer(1, 3);
            later.setTimer(2, 5);
            // A count of 0 cancels the timer. Were it still to fire after 5 frames, it would
            // overwrite firedAt and the difference would be 5 instead of 3.
            later.setTimer(2, 0);
        };
        later.also = [&](const std::string& handler) {
            if (handler.starts_with("timer")) firedAt = world.frameNumber();
        };
        game.wait(10);
        EXPECT_EQ(firedAt - setAt, 3) << phase;
        // The hooks refer to variables of this round, so both spies must be gone before those go
        // out of scope.
        world.deactivateAll<Spy>();
    }
}

TEST_F(WorldTest, RemovedInstancesAreGoneAtOnceAndOnlyDestroyRunsTheHandler) {
    Spy& a = spy("a");
    Spy& b = spy("b");
    const Handle<Spy> handle = b;
    a.also = [&](const std::string& handler) {
        if (handler != "step") return;
        b.deactivate();
        a.destroy();
        // A second destroy must add nothing: the log below has a.destroy once.
        a.destroy();
        EXPECT_FALSE(world.exists<Spy>());
        EXPECT_FALSE(handle);
    };
    // b was deactivated before its turn, so it neither steps nor logs a destroy, and a takes no
    // part in the later phases.
    EXPECT_EQ(nextFrame(), "a.keys b.keys a.step a.destroy ");
    EXPECT_FALSE(handle);
}

TEST_F(WorldTest, ARoomChangeWaitsForTheHandlerAndKeepsOnlyWhatIsPersistent) {
    const Room first{.name = "first"};
    const Room last{.name = "last", .placements = {{.type = "Spy"}, {.type = "objMainChar"}}};
    spy("kept").persistent = true;
    spy("a").also = [&](const std::string& handler) {
        if (handler != "step") return;
        world.goToRoom(first);
        // Of two requests in one handler the later wins, and the current room stays until the
        // handler has returned.
        world.goToRoom(last);
        EXPECT_TRUE(world.inRoom("here"));
    };
    spy("b");
    // The change cuts the step phase short: b never steps, nobody collides, and a and b go without
    // a destroy. The kept spy is drawn in the new room.
    EXPECT_EQ(nextFrame(), "kept.keys a.keys b.keys kept.step a.step kept.draw ");
    EXPECT_TRUE(world.inRoom("last"));
    // Place 0 belongs to the kept spy. The player comes next although the room lists its own spy
    // before her.
    EXPECT_EQ(world.all<Instance>().at(1), &game.player()) << "a room makes its player first";
}

TEST_F(WorldTest, RestartingTheGameEndsEvenWhatIsPersistentAndEverySound) {
    spy("kept").persistent = true;
    Audio& audio = world.audio();
    audio.loop("sndClick");
    // Gain and frame rate are moved off their defaults so that the restart has something to put
    // back.
    audio.setGain("sndClick", 0.5);
    world.setFrameRate(60);
    world.restartGame();
    game.wait(1);
    EXPECT_EQ(world.roomNumber(), 0);
    EXPECT_FALSE(world.exists<Spy>());
    EXPECT_FALSE(audio.playing("sndClick"));
    EXPECT_EQ(audio.loudness("sndClick"), 1);
    EXPECT_EQ(world.frameRate(), World::normalFrameRate);
}

TEST_F(WorldTest, NextAndPreviousFollowTheRoomOrderAndStopAtItsStart) {
    const auto goes = [&](void (World::*change)()) {
        // The change is merely asked for here; the frame that follows carries it out, so the room
        // number is read after the wait.
        std::invoke(change, world);
        game.wait(1);
        return world.roomNumber();
    };
    world.goToRoomNumber(1);
    game.wait(1);
    ASSERT_EQ(world.roomNumber(), 1);
    EXPECT_EQ(goes(&World::goToNextRoom), 2);
    EXPECT_EQ(goes(&World::goToPreviousRoom), 1);
    EXPECT_EQ(goes(&World::goToPreviousRoom), 0);
    // At room 0 this is an error, whereas goAlongRoomOrder, tested below, answers false and stays.
    EXPECT_THROW(world.goToPreviousRoom(), Fault);
    EXPECT_EQ(goes(&World::restartRoom), 0);
}

TEST_F(WorldTest, GoingAlongTheRoomOrderStopsAtItsEndsAndOutsideIt) {
    const int last = static_cast<int>(game.assets.roomOrder().size()) - 1;
    const struct {
        int from, rooms, lands;
    } cases[] = {{0, -1, 0}, {0, 0, 0}, {0, 2, 2}, {last, 1, last}, {last, -1, last - 1}, {1, -1, 0}};
    for (const auto& [from, rooms, lands] : cases) {
        SCOPED_TRACE(std::to_string(from) + " by " + std::to_string(rooms));
        world.goToRoomNumber(from);
        game.wait(1);
        // The answer tells at once whether a move will come, before the frame that makes it. Going
        // by 0 rooms counts as no move.
        EXPECT_EQ(world.goAlongRoomOrder(rooms), lands != from);
        game.wait(1);
        EXPECT_EQ(world.roomNumber(), lands);
    }
    game.enterRoom(Room{.name = "outside"}, {});
    EXPECT_FALSE(world.goAlongRoomOrder(1));
    game.wait(1);
    EXPECT_TRUE(world.inRoom("outside"));
}

TEST_F(WorldTest, AnAnimationInStepsOfAFractionReachesItsWholeFrames) {
    Spy& a = spy("a");
    a.frameSpeed = 0.3;
    game.wait(30);
    // 0.3 has no exact binary form, so thirty plain additions can end a hair below 9, which cut to
    // a whole number would show frame 8.
    EXPECT_EQ(a.frame, 9);
}

TEST_F(WorldTest, TheViewFollowsAsFarAsTheRoomsEdges) {
    // The view is 640 by 480 with the spawn point at its centre: 700 - 320 = 380 and 400 - 240 =
    // 160. Near the corners it is held between {0, 0} and {640, 480}.
    const std::pair<Point, Point> cases[] = {{{50, 50}, {0, 0}}, {{700, 400}, {380, 160}}, {{1270, 950}, {640, 480}}};
    for (const auto& [spawn, origin] : cases) {
        game.enterRoom(Room{.width = 1280, .height = 960, .placements = {{.type = "objMainChar"}}}, spawn);
        EXPECT_EQ(world.view().origin, origin);
    }
}

TEST(Keyboard, ATapBetweenTwoFramesIsOnePressAndAHeldKeyIsNoSecondOne) {
    Keyboard keys;
    keys.goDown(Key::Z);
    keys.goUp(Key::Z);
    keys.goDown(Key::X);
    // Key events gather until a frame begins. Z went down and up in between, so it reads as held
    // for this one frame and as released in the next.
    keys.beginFrame();
    EXPECT_TRUE(keys.pressed(Key::Z) && keys.held(Key::Z) && keys.pressed(Key::X));
    // A further down event for a key that is already down, such as key repeat sends, must not
    // count as a new press.
    keys.goDown(Key::X);
    keys.beginFrame();
    EXPECT_TRUE(keys.released(Key::Z) && !keys.held(Key::Z));
    EXPECT_TRUE(keys.held(Key::X) && !keys.pressed(Key::X));
}

TEST(Path, StartsOverAtItsEnd) {
    Path path({{10, 10}, {14, 10}, {14, 14}});
    // The path is 4 + 4 = 8 long and the result is the offset from its first point. 6 gives 4
    // across and 2 down; 3 more make 9, and the 1 left over starts again from the beginning.
    EXPECT_EQ(path.advance(6), (Point{4, 2}));
    EXPECT_EQ(path.advance(3), (Point{1, 0}));
}

TEST(Audio, KeepsTimeWithoutADevice) {
    Harness game;
    Audio& audio = game.world.audio();
    const double length = game.assets.recording("sndHeal").seconds;
    // At half pitch the sound lasts twice its length. After 1.9 lengths it is still going, the 100
    // seconds of pause do not count, and another 0.2 takes it past 2.
    audio.setPitch("sndHeal", 0.5);
    game.listen();
    audio.play("sndHeal");
    audio.replay("sndClick");
    audio.loop("sndClick");
    audio.advance(length * 1.9);
    audio.pause("sndHeal");
    audio.advance(100);
    EXPECT_TRUE(audio.playing("sndHeal") && audio.paused("sndHeal"));
    audio.resume("sndHeal");
    audio.advance(length * 0.2);
    EXPECT_EQ(audio.allPlaying(), std::vector<std::string>{"sndClick"});
    // Each start is noted, the one that has ended too, until nobody listens.
    EXPECT_EQ(game.started(), (std::vector<std::string>{"sndHeal", "sndClick", "sndClick"}));
    audio.logStarts(nullptr);
    audio.play("sndHeal");
    EXPECT_EQ(game.started().size(), 3U);
}

} // namespace
} // namespace corvie
