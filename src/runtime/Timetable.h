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
/// Its owner advances it once a frame: an instance's cutscene through a `Staging`, which keeps it on a timer, and
/// something counted in steps, as an attack is, by hand from its step.
class Timetable {
public:
    /// The frame of the start is frame 0; the next advance makes it frame 1.
    void start() { now_ = 0; }
    void advance() { ++now_; }
    int now() const { return now_; }

    bool at(int moment) const { return now_ == moment; }
    bool every(int frames, int first) const { return now_ >= first && (now_ - first) % frames == 0; }
    bool every(int frames, int first, int last) const { return every(frames, first) && now_ <= last; }

private:
    int now_ = 0;
};

/// Plays the owner's sequences, one at a time, each a timetable on the owner's clock: a timer of its own that is set to
/// 1 at the start and again in every frame, so that each moment comes in the frame, and in the phase, in which a timer
/// set at the start to that many frames would fire. A handler starts a sequence, say
/// `staging_.start(&objZibOWFirstMeet::springingUp)`, and the owner's `onTimer` plays it when the clock fires. The
/// sequence asks `at` and `every` which of its moments have come, and its last moment calls `stop`.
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
        timetable_.start();
        owner_.setTimer(clock_, 1);
    }
    void stop() { owner_.setTimer(clock_, 0); }
    /// For the owner's `onTimer`, at its clock: counts this frame, sets the clock for the next, and plays. Before any
    /// sequence has started there is nothing to play, and the clock stays unset.
    void play() {
        if (!sequence_) return;
        timetable_.advance();
        owner_.setTimer(clock_, 1);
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
