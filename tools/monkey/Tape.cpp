/*
 * Writes down only the changes in the keys, and runs the frames between them together into one
 * wait line.
 */
#include "monkey/Tape.h"

namespace corvie {

void Tape::command(const std::string& line) {
    if (frames_ > 0) lines_ += wait();
    frames_ = 0;
    lines_ += line + '\n';
}

void Tape::frame(const Keyboard& keys) {
    for (const std::string name : {"Left", "Right", "Up", "Down", "Z", "X", "C", "M", "Enter", "Shift", "Ctrl"}) {
        const Key key = *keyNamed(name);
        // A key held in both frames but pressed anew needs its release before the hold.
        if (last_.held(key) && (!keys.held(key) || keys.pressed(key))) command("release " + name);
        if (keys.pressed(key)) command("hold " + name);
    }
    last_ = keys;
    ++frames_;
}

} // namespace corvie
