/*
 * A cursor walks over eight rows of letters and a ninth row of buttons. Each step moves it and
 * then rolls seven new offsets, which draw shares out among the letters. moveCursor leaves pos and
 * vpos on an entry that exists, and choose and draw rely on this when they index the rows without
 * a check.
 */
#include "frontend/LetterGrid.h"

#include <cstdlib>

#include "ui/Cursor.h"

namespace corvie {
namespace {

struct Row {
    std::string_view letters;
    double y;
    std::array<int, 7> shakes; ///< which shake each letter follows, from 1; a negative one against it
};

constexpr Row rows[] = {
    {"ABCDEFG", 110, {1, -2, 3, -4, 5, -6, 7}}, {"HIJKLMN", 140, {-7, 6, -5, 4, -3, 2, -1}},
    {"OPQRSTU", 170, {1, -2, 3, -4, 3, -2, 1}}, {"VWXYZ", 200, {-7, 1, -6, 2, -5}},
    {"abcdefg", 240, {7, -6, 5, -4, 5, -6, 7}}, {"hijklmn", 270, {-1, 6, -4, 3, -7, 5, -2}},
    {"opqrstu", 300, {1, -2, 3, -4, 5, -6, 7}}, {"vwxyz", 330, {-7, 2, -6, 1, -4}},
};
constexpr int buttonRow = std::size(rows);
constexpr int shortRow = 3;
constexpr int shortRowLength = 5;

enum Button { leaveButton, backspaceButton, doneButton, buttonCount };

} // namespace

void LetterGrid::step(World& world) {
    moveCursor(world.keys());
    for (Point& shake : shakes_) {
        shake.x = world.chance().whole(-1, 1);
        shake.y = world.chance().whole(-1, 1);
    }
}

void LetterGrid::moveCursor(const Keyboard& keys) {
    const int down = pressedAlong(keys, Key::Up, Key::Down);
    pos += pressedAlong(keys, Key::Left, Key::Right);
    vpos += down;
    // A column that the short row lacks is jumped over in the direction of travel: Down from U
    // (row 2, column 6) lands on g in row 4.
    if (vpos == shortRow && pos >= shortRowLength) vpos += down;
    if (vpos == buttonRow && down > 0)
        pos = pos < 2 ? leaveButton : pos < shortRowLength ? backspaceButton : doneButton;
    // Done takes the place of the missing last columns, so Down from t or u leads there, and so
    // does Right from z.
    if (vpos == buttonRow - 1 && pos >= shortRowLength) {
        vpos = buttonRow;
        pos = doneButton;
    }
    // The row is settled before the column, since the number of columns depends on it. Up from G
    // reaches the buttons with column 6, which then becomes 0.
    vpos = wrapped(vpos, 0, buttonRow + 1);
    const int columns = vpos == buttonRow ? buttonCount : static_cast<int>(rows[vpos].letters.size());
    if (pos >= columns) pos = 0;
    if (pos < 0) pos = columns - 1;
}

LetterGrid::Outcome LetterGrid::choose(std::string& word, std::size_t limit) const {
    if (vpos != buttonRow) {
        if (word.size() < limit) word += rows[vpos].letters[pos];
    } else if (pos == backspaceButton) {
        backspace(word);
    } else {
        return pos == leaveButton ? Outcome::leave : Outcome::done;
    }
    return Outcome::none;
}

void LetterGrid::backspace(std::string& word) {
    if (!word.empty()) word.pop_back();
}

void LetterGrid::draw(Painter& painter, std::string_view leaveLabel, const Inks& inks) const {
    const auto inkAt = [&](int row, int column) { return inks.of(row == vpos && column == pos); };
    painter.text({110, 400}, leaveLabel, inkAt(buttonRow, leaveButton));
    painter.text({320, 400}, "Backspace", inkAt(buttonRow, backspaceButton));
    painter.text({510, 400}, "Done", inkAt(buttonRow, doneButton));
    for (int row = 0; row < buttonRow; ++row) {
        const auto& [letters, y, shakes] = rows[row];
        for (int column = 0; column < std::ssize(letters); ++column) {
            // A shake of -4 follows shakes_[3] with both signs turned. Five-letter rows leave two
            // zeros at the end of their shakes, which a loop over the letters does not reach.
            const Point shake = shakes_[std::abs(shakes[column]) - 1] * (shakes[column] < 0 ? -1 : 1);
            painter.text(Point{90.0 + 75 * column, y} + shake, letters.substr(column, 1), inkAt(row, column));
        }
    }
}

} // namespace corvie
