#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Colour.h"

namespace corvie {

/// One letter of a text, with what the marks round it say about it.
struct Letter {
    char symbol = ' ';
    std::optional<Colour> colour; ///< none: the colour of the box
    std::optional<int> delay;     ///< frames until the next letter; none: the typewriter's own pace
};

/// Reads a text in which these marks may stand:
///
///     {12}             a pause of 12 frames after the letter before it
///     {slow 4}         from here on one letter every 4 frames, until {slow 1} or another
///     {red}word{/}     a highlight: yellow, red, darkred, orange, green, teal or blue
///
/// Anything else between braces is ordinary text.
std::vector<Letter> readMarkup(std::string_view markup);

/// The text as it reads on screen, without its marks.
std::string plainText(std::string_view markup);

} // namespace corvie
