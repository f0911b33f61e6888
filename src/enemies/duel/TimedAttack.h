#pragma once

#include "battle/Bullet.h"
#include "battle/Soul.h"
#include "runtime/Timetable.h"

namespace corvie {

/// An attack that is a timetable, advanced in its step: frame 1 is its first step.
class TimedAttack : public AttackObject {
protected:
    /// Runs once a frame.
    virtual void play() = 0;

    bool at(int moment) const { return timetable_.at(moment); }
    bool every(int frames, int first) const { return timetable_.every(frames, first); }
    bool every(int frames, int first, int last) const { return timetable_.every(frames, first, last); }

    /// Makes one of that type at each offset from the middle of the box.
    void send(std::string_view type, std::initializer_list<Point> offsets) {
        for (const Point offset : offsets) world().make(type, boxCentre() + offset);
    }

    void paintSoul(SoulColour colour) {
        for (auto* soul : world().all<objSoul>()) soul->color = colour;
    }

private:
    void step() final {
        timetable_.advance();
        play();
    }

    Timetable timetable_;
};

} // namespace corvie
