#pragma once

#include "runtime/Instance.h"

namespace corvie {

/// A sequence written as one list, in order, of what happens in which frame, counted from the moment that it starts:
///
///     void playTheMeeting() {
///         if (at(1)) audio().play("sndClick");
///         if (every(20, 60, 120)) blink();
///         if (at(150)) openDirector();
///     }
///
/// Its owner advances it once a frame. An instance keeps it on a clock, a timer of its own that `start` and `tick`
/// set to 1: each moment then comes in the frame, and in the phase, in which a timer set at the start to that many
/// frames would fire. Something counted in steps, as an attack is, advances it by hand from its step instead.
class Timetable {
public:
    /// The frame of the start is frame 0; the next advance makes it frame 1.
    void start() { now_ = 0; }
    void advance() { ++now_; }
    int now() const { return now_; }

    /// Starts it on the owner's clock.
    void start(Instance& owner, int clock) {
        start();
        owner.setTimer(clock, 1);
    }
    /// For the owner's `onTimer`, when the clock fires: counts this frame, and sets the clock for the next.
    void tick(Instance& owner, int clock) {
        advance();
        owner.setTimer(clock, 1);
    }
    /// Ends the sequence by stopping the clock; the last moment calls it.
    static void stop(Instance& owner, int clock) { owner.setTimer(clock, 0); }

    bool at(int moment) const { return now_ == moment; }
    bool every(int frames, int first) const { return now_ >= first && (now_ - first) % frames == 0; }
    bool every(int frames, int first, int last) const { return every(frames, first) && now_ <= last; }

private:
    int now_ = 0;
};

/// Plays the owner's sequences, one at a time, each a timetable on the owner's clock. A handler starts one, say
/// `staging_.start(&objZib::springUp)`, and the owner's `onTimer` plays it when the clock fires. The sequence asks
/// `at` and `every` which of its moments have come, and its last moment calls `stop`.
template <class Owner>
class Staging {
public:
    using Sequence = void (Owner::*)();

    Staging(Owner& owner, int clock) : owner_(owner), clock_(clock) {}
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    /// Ends any sequence that is playing; this one's frame 1 is the next.
    void start(Sequence sequence) {
        sequence_ = sequence;
        timetable_.start(owner_, clock_);
    }
    void stop() { Timetable::stop(owner_, clock_); }
    /// For the owner's `onTimer`, at its clock.
    void play() {
        timetable_.tick(owner_, clock_);
        (owner_.*sequence_)();
    }

    bool at(int moment) const { return timetable_.at(moment); }
    bool every(int frames, int first) const { return timetable_.every(frames, first); }
    bool every(int frames, int first, int last) const { return timetable_.every(frames, first, last); }

private:
    Owner& owner_;
    int clock_;
    Sequence sequence_ = nullptr;
    Timetable timetable_;
};

} // namespace corvie
