/*
 * Holds what the menu screens share: the usual start of a draw handler, an accept key that counts
 * only once the guard has lapsed, and a confirmation word that grows and trembles above two
 * choices.
 */
#include "frontend/Screen.h"

#include "ui/Cursor.h"
#include "ui/Keys.h"

namespace corvie {

void beginScreen(Painter& painter, Align align) {
    painter.useViewCoordinates();
    painter.setFont("fntFixedsys");
    painter.setAlign(align);
}

bool GuardedScreen::accepted() const {
    return can && acceptPressed(keys());
}

void Confirmation::animateWord() {
    // From 1, at 0.05 a step, the word needs about 40 steps to reach 3.
    if (below(size_, 3)) size_ += 0.05;
    const int reach = shakeMad ? 4 : 1;
    shake_.x = chance().whole(-reach, reach);
    shake_.y = chance().whole(-reach, reach);
    if (canPass) pos = wrapped(pos, pressedAlong(keys(), Key::Left, Key::Right), 2);
}

void Confirmation::drawWord(Painter& painter, Point at, std::string_view word) const {
    painter.text(at + shake_, word, {.scale = size_});
}

void Confirmation::drawChoices(Painter& painter, std::string_view left, std::string_view right,
                               const Inks& inks) const {
    painter.text({130, 400}, left, inks.of(pos == back));
    if (canPass) painter.text({480, 400}, right, inks.of(pos == sure));
}

} // namespace corvie
