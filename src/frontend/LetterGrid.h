#pragma once

#include <array>
#include <string>

#include "frontend/Screen.h"

namespace corvie {

/// Fifty-two trembling letters and three buttons under a cursor, for spelling a word with the arrow keys.
class LetterGrid {
public:
    /// What a choice leaves to the screen.
    enum class Outcome { none, leave, done };

    /// Moves the cursor by this frame's keys and shakes the letters.
    void step(World& world);
    /// Acts on the entry under the cursor: a letter is added while the word is shorter than `limit`.
    Outcome choose(std::string& word, std::size_t limit) const;
    static void backspace(std::string& word);
    void draw(Painter& painter, std::string_view leaveLabel, const Inks& inks) const;

private:
    void moveCursor(const Keyboard& keys);

    int pos = 0;
    int vpos = 0;
    std::array<Point, 7> shakes_{};
};

} // namespace corvie
