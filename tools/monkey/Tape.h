#pragma once

#include <string>

#include "runtime/Keyboard.h"

namespace corvie {

/// Writes down a game as a script for the driver.
class Tape {
public:
    void command(const std::string& line);
    /// One more frame, with the keys as they were in it.
    void frame(const Keyboard& keys);
    std::string script() const { return lines_ + wait(); }

private:
    std::string wait() const { return "wait " + std::to_string(frames_) + '\n'; }

    std::string lines_;
    int frames_ = 0; ///< since the last line
    Keyboard last_;
};

} // namespace corvie
