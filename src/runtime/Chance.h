#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "runtime/Fault.h"

namespace corvie {

/// The game's one source of chance. The same seed gives the same game with any standard library.
class Chance {
public:
    void seed(std::uint64_t value) { state_ = value; }

    /// A uniform real from `low` up to `high`.
    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }
    /// A whole number from `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1)); }
    bool oneIn(int chances) { return whole(1, chances) == 1; }

    template <class T>
    T pick(std::initializer_list<T> values) {
        return pickFrom(values, "choices");
    }
    /// One of `values`. Of none, a Fault that names them by `what` ("flavour lines").
    template <class Range>
    const auto& pickFrom(const Range& values, std::string_view what) {
        if (std::empty(values)) throw Fault("one of the " + std::string(what) + " is to be picked, but there are none");
        return *std::next(std::begin(values), whole(0, static_cast<int>(std::size(values)) - 1));
    }

private:
    std::uint64_t next() { // SplitMix64
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_ = 1;
};

} // namespace corvie
