#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/Sprite.h"

namespace corvie {

/// Bitmap glyphs for printable ASCII. Any other letter has no width and shows nothing.
struct Font {
    static constexpr char firstLetter = ' ';
    static constexpr char lastLetter = '~';
    static constexpr int cellsPerRow = 16;

    std::string name;
    Picture picture;
    int cellWidth = 0;
    int cellHeight = 0;
    int lineHeight = 0;
    std::array<int, lastLetter - firstLetter + 1> advances{};

    static constexpr bool has(char letter) { return letter >= firstLetter && letter <= lastLetter; }

    int advance(char letter) const { return has(letter) ? advances[letter - firstLetter] : 0; }

    /// The width of the text's widest line.
    int width(std::string_view text) const {
        int widest = 0;
        int line = 0;
        for (const char letter : text) {
            line = letter == '\n' ? 0 : line + advance(letter);
            if (line > widest) widest = line;
        }
        return widest;
    }

    PixelRect cell(char letter) const {
        const int index = letter - firstLetter;
        return {index % cellsPerRow * cellWidth, index / cellsPerRow * cellHeight, cellWidth, cellHeight};
    }
};

} // namespace corvie
