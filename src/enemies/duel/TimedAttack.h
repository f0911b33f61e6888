#pragma once

#include "battle/Bullet.h"
#include "battle/Soul.h"

namespace corvie {

/// An attack that is a list of what happens in which frame, counted from 1.
class Timetable : public AttackObject {
protected:
    /// Runs once a frame.
    virtual void play() = 0;

    bool at(int moment) const { return now_ == moment; }
    bool every(int frames, int first) const { return now_ >= first && (now_ - first) % frames == 0; }
    bool every(int frames, int first, int last) const { return every(frames, first) && now_ <= last; }

    /// Makes one of that type at each offset from the middle of the box.
    void send(std::string_view type, std::initializer_list<Point> offsets) {
        for (const Point offset : offsets) world().make(type, boxCentre() + offset);
    }

    void paintSoul(SoulColour colour) {
        for (auto* soul : world().all<objSoul>()) soul->color = colour;
    }

private:
    void step() final {
        ++now_;
        play();
    }

    int now_ = 0;
};

} // namespace corvie
