#pragma once

#include <string_view>

#include "drive/Harness.h"

/// The screens before play, by keys alone. Each function throws a Fault if a screen does not come.
namespace corvie::frontend {

/// From the warning, or from anywhere in the opening story, to the main menu.
void openMainMenu(Harness& game);
/// On a letter grid whose cursor is on A: spells the word and chooses Done.
void spell(Harness& game, std::string_view word);
/// From the warning, with no save, to the first frame of rmRRHBegin.
void beginGame(Harness& game, std::string_view name);
/// From the warning or the opening story into the saved room.
void continueGame(Harness& game);

} // namespace corvie::frontend
