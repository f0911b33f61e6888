#pragma once

#include <span>

namespace corvie {

/// Plays a table of moments once, one a frame.
template <class Moment>
class Timeline {
public:
    /// The table has to outlive the playing.
    void start(std::span<const Moment> moments) { left_ = moments; }

    /// This frame's moment, or null once they are all played.
    const Moment* advance() {
        if (left_.empty()) return nullptr;
        const Moment* moment = &left_.front();
        left_ = left_.subspan(1);
        return moment;
    }

private:
    std::span<const Moment> left_;
};

} // namespace corvie
