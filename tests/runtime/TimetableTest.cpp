/*
 * Checks that a sequence written as a timetable keeps the same time as a chain of timers. One
 * instance runs both side by side and logs the frame numbers at which their moments come, and the
 * test compares the two logs. A second test winds the clock with no sequence started.
 */
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "runtime/Timetable.h"

namespace corvie {
namespace {

/// Tells one sequence twice: as a chain of timers, each setting the next, and as a timetable on a clock.
class Twice final : public Instance {
public:
    enum Timer { first, second, clock };

    void begin() {
        // The chain fires after 3 frames and then 4 more, so its second moment is frame 7 of the
        // sequence, which is why play() asks for 3 and 7.
        setTimer(first, 3);
        staging_.start(&Twice::play);
    }
    /// Sets the clock, as a slip in the owner might, with no sequence started.
    void windClock() { setTimer(clock, 2); }
    int played() const { return played_; }

    std::vector<std::int64_t> chained;
    std::vector<std::int64_t> listed;
    std::vector<int> blinks;

private:
    void onTimer(int timer) override {
        switch (named<Timer>(timer)) {
            case first:
                chained.push_back(world().frameNumber());
                setTimer(second, 4);
                break;
            case second: chained.push_back(world().frameNumber()); break;
            case clock: staging_.play(); break;
        }
    }

    void play() {
        ++played_;
        if (staging_.at(3)) listed.push_back(world().frameNumber());
        // Runs once for each tick of the clock, so played_ equals the moment in the sequence: from
        // 2, every 2, up to and including 6.
        if (staging_.every(2, 2, 6)) blinks.push_back(played_);
        if (staging_.at(7)) {
            listed.push_back(world().frameNumber());
            staging_.stop();
        }
    }

    int played_ = 0;
    Staging<Twice> staging_{*this, clock};
};

TEST(Timetable, HasEachMomentInTheFrameOfTheTimerChainThatItStandsFor) {
    Harness game;
    game.world.types().add<Twice>("Twice");
    game.enterRoom(Room{.name = "here"}, {});
    auto& twice = game.world.make<Twice>({});
    twice.begin();
    game.wait(20);

    EXPECT_EQ(twice.listed, twice.chained);
    // Two empty logs would also be equal, so the count shows that both moments did come.
    ASSERT_EQ(twice.chained.size(), 2U);
    EXPECT_EQ(twice.blinks, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(twice.timerLeft(Twice::clock), 0) << "the last moment stops the clock";
}

TEST(Timetable, AClockThatFiresBeforeAnySequenceHasStartedPlaysNothing) {
    Harness game;
    game.world.types().add<Twice>("Twice");
    game.enterRoom(Room{.name = "here"}, {});
    auto& twice = game.world.make<Twice>({});
    twice.windClock();
    game.wait(5);

    EXPECT_EQ(twice.played(), 0);
    EXPECT_EQ(twice.timerLeft(Twice::clock), 0) << "the clock is not set again";
}

} // namespace
} // namespace corvie
