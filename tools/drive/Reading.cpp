/*
 * Reads the dialogue box as a player would, by key presses. A loop notes each new page and presses
 * on until the box closes, offers a choice or waits; answering runs that loop first and then picks
 * the side.
 */
#include "drive/Reading.h"

#include "dialogue/Director.h"
#include "drive/Harness.h"
#include "runtime/Fault.h"

namespace corvie {
namespace {

constexpr int mostPresses = 5000;

Director& awaitDirector(Harness& game) {
    if (!game.waitUntil([&] { return game.world.exists<Director>(); })) {
        throw Fault("no dialogue box opens in " + game.world.room().name);
    }
    return *game.world.first<Director>();
}

} // namespace

std::string readOn(Harness& game) {
    const Handle<Director> director = awaitDirector(game);
    std::string transcript;
    std::pair<int, std::string> lastPage;
    // The handle tests false once the box is gone, which ends the loop.
    for (int presses = 0; director; ++presses) {
        if (presses == mostPresses) throw Fault("the dialogue box never ends; it says: " + director->text());
        // Number and words are compared together: a page still showing after a press is not
        // written twice, but two numbered pages with equal words both are.
        if (std::pair page{director->num(), director->text()}; page != lastPage && !page.second.empty()) {
            transcript += page.second + '\n';
            lastPage = std::move(page);
        }
        if (director->canAnswer() || (director->waiting() && director->talkEnd())) break;
        game.press(director->talkEnd() ? Key::Z : Key::X);
    }
    return transcript;
}

void answer(Harness& game, Answer side) {
    readOn(game);
    const auto* director = game.world.first<Director>();
    if (!director || !director->canAnswer()) throw Fault("there is no question to answer");
    // The arrow is pressed only if the cursor is not yet on that side.
    if (director->apos != side) game.press(side == Answer::left ? Key::Left : Key::Right);
    game.press(Key::Z);
}

} // namespace corvie
