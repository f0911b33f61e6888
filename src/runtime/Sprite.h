#pragma once

#include <string>
#include <vector>

#include "runtime/Math.h"

namespace corvie {

/// A PNG file. The runtime knows its size; the canvas keeps its pixels.
struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A strip of frames with an origin and a collision mask.
struct Sprite {
    std::string name;
    Picture picture;
    int frames = 1;
    int width = 0; ///< of one frame
    int height = 0;
    Point origin;
    Box mask; ///< from a frame's top left corner; empty if nothing collides with the sprite
    /// For a pixel-exact mask, which pixels of the strip are opaque, row by row; otherwise empty.
    std::vector<bool> opaque;

    /// The frame that an animation position shows; positions wrap round both ways.
    int frameAt(double position) const {
        const int frame = static_cast<int>(std::floor(position + tolerance)) % frames;
        return frame < 0 ? frame + frames : frame;
    }
    PixelRect frameRect(double position) const { return {frameAt(position) * width, 0, width, height}; }
};

} // namespace corvie
