/*
 * Works the opening screens with key presses, as a player would, and waits for each screen's
 * object before pressing on. Starting or continuing a game both go through the main menu first. A
 * screen that does not come in time ends in a Fault that names what was missing.
 */
#include "story/FrontEnd.h"

#include "runtime/Fault.h"

namespace corvie::frontend {
namespace {

void waitFor(Harness& game, const std::string& type) {
    if (!game.waitUntil([&] { return game.count(type) > 0; })) throw Fault(type + " never came");
}

void pressTimes(Harness& game, Key key, int times) {
    while (times-- > 0) game.press(key);
}

} // namespace

void openMainMenu(Harness& game) {
    // One frame has to run before the room is asked for. The warning is skipped when the game is
    // already past it, so both starts meet at the story.
    game.wait(1);
    if (game.world.inRoom("rmWarning")) {
        game.wait(90);
        game.press(Key::Space);
    }
    waitFor(game, "objIntroStory");
    game.press(Key::Z);
    waitFor(game, "objTitle");
    game.wait(30);
    game.press(Key::Z);
    waitFor(game, "objTip");
}

void spell(Harness& game, std::string_view word) {
    game.wait(5);
    for (const char letter : word) {
        // The grid has seven columns, with capitals from place 0 and small letters from 28, the
        // start of the fifth row. For 'c' that is 30: four down and two right. The way back is the
        // same in reverse, so every letter starts from A. Anything but a letter would give a wrong
        // place.
        const int place = letter >= 'a' ? 28 + letter - 'a' : letter - 'A';
        pressTimes(game, Key::Down, place / 7);
        pressTimes(game, Key::Right, place % 7);
        game.press(Key::Z);
        pressTimes(game, Key::Left, place % 7);
        pressTimes(game, Key::Up, place / 7);
    }
    for (const Key key : {Key::Up, Key::Left, Key::Z}) game.press(key);
    game.wait(5);
}

void beginGame(Harness& game, std::string_view name) {
    openMainMenu(game);
    game.press(Key::Z);
    spell(game, name);
    game.press(Key::Right);
    game.press(Key::Z);
    if (!game.waitUntil([&] { return game.world.inRoom("rmRRHBegin"); })) throw Fault("the new game never began");
}

void continueGame(Harness& game) {
    openMainMenu(game);
    if (!game.shows("Continue")) throw Fault("there is no game to continue");
    game.press(Key::Z);
}

} // namespace corvie::frontend
