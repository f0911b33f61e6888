#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Colour.h"
#include "runtime/Sprite.h"

namespace corvie {

class Assets;

constexpr int tileSize = 40;

struct Tile {
    const Picture* picture = nullptr; ///< null where the layer has no tile
    int index = 0;                    ///< in its tileset, row by row
    bool mirrored = false;
    bool flipped = false;
    bool transposed = false;
};

struct TileLayer {
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;
    double alpha = 1;
    std::optional<double> depth; ///< with one, the layer is drawn among the instances; without, behind them all
};

struct Background {
    const Picture* picture = nullptr;
    double x = 0;
    double y = 0;
    bool repeatX = false;
    bool repeatY = false;
    double alpha = 1;
};

/// An instance that a room makes, with whatever the room sets before its create handler runs.
struct Placement {
    std::string type;
    Point position;
    std::optional<Box> area; ///< its collision mask, from its position
    std::optional<std::string> sprite;
    std::optional<double> frame, frameSpeed, xscale, yscale, angle, alpha, depth;
    std::optional<bool> solid;
};

/// A room as its file has it. Entering it never changes it.
struct Room {
    std::string name;
    double width = 640;
    double height = 480;
    Colour colour = colours::black;
    bool fixedView = false;
    std::vector<Background> backgrounds;
    std::vector<TileLayer> layers;
    std::vector<Placement> placements;
};

/// Reads a TMX file (see studio/README.md). Throws a Fault that names the file if it is missing or damaged.
Room readRoom(const std::string& path, Assets& assets);

} // namespace corvie
