#pragma once

#include <string>
#include <vector>

#include "bake/Sprite.h"

namespace bake {

constexpr int tileSize = 20;
constexpr int tileScale = 2;
constexpr int tilesPerRow = 16;

struct Tile {
    std::string name;
    Image image;
};

/// What a `.grid` file itself defines; what it includes is only there to be `put`.
struct Grid {
    std::vector<Sprite> sprites;
    std::vector<Tile> tiles;
};

/// Reads the job's source. studio/README.md describes the format.
Grid readGrid(Job& job);

} // namespace bake
