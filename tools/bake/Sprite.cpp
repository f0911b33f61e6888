/*
 * Reads and writes sprites as a pair of files: a PNG strip with the frames side by side, and a
 * short text with the frame count, origin and mask. `describe` handles the lines that set
 * properties and serves `load` as well as callers with lines of their own. Saving applies the
 * scale to both picture and coordinates and does not write it down, so a loaded sprite is in final
 * pixels with a scale of 1.
 */
#include "bake/Sprite.h"

#include <sstream>

namespace bake {
namespace {

void describeMask(Sprite& sprite, const Line& line) {
    const std::string kind = line.words.size() > 1 ? line.words[1] : "";
    if (kind == "exact" || kind == "none") {
        sprite.mask = kind == "exact" ? Sprite::Mask::exact : Sprite::Mask::none;
        return;
    }
    if (kind != "box") line.fail("a mask is `box LEFT TOP RIGHT BOTTOM`, `exact` or `none`");
    line.expect("mask box LEFT TOP RIGHT BOTTOM");
    const Box box{line.number(2), line.number(3), line.number(4), line.number(5)};
    // Equal edges are allowed, as they belong to the box: it is then one pixel wide or high.
    if (box.right < box.left || box.bottom < box.top) line.fail("the mask's box is inside out");
    sprite.mask = Sprite::Mask::box;
    sprite.box = box;
}

std::string maskText(const Sprite& sprite) {
    if (sprite.mask == Sprite::Mask::exact) return "exact";
    if (sprite.mask == Sprite::Mask::none) return "none";

    Image all(sprite.width, sprite.height);
    // All frames are painted over each other, so the bounds cover every pixel used in any of them.
    // If nothing is opaque, the box is the whole frame.
    for (const Image& frame : sprite.frames) all.paint(frame, 0, 0);
    const Box box = sprite.box.value_or(all.bounds().value_or(Box{0, 0, sprite.width - 1, sprite.height - 1}));
    std::ostringstream text;
    // The right and bottom edges are inclusive, so the edge after them is scaled and then stepped
    // back by one. At scale 2, a box from 3 to 5 becomes 6 to 11, six pixels instead of three.
    text << "box " << box.left * sprite.scale << ' ' << box.top * sprite.scale << ' '
         << (box.right + 1) * sprite.scale - 1 << ' ' << (box.bottom + 1) * sprite.scale - 1;
    return text.str();
}

} // namespace

bool Sprite::describe(const Line& line) {
    const std::string& command = line.words[0];
    if (command == "origin") {
        line.expect("origin X Y");
        originX = line.number(1);
        originY = line.number(2);
    } else if (command == "scale") {
        line.expect("scale FACTOR");
        scale = line.positive(1);
    } else if (command == "mask") {
        describeMask(*this, line);
    } else {
        return false;
    }
    return true;
}

void Sprite::save(const Job& job) const {
    if (frames.empty()) throw Error({job.source()}, name + " has no frame");
    // As many columns as frames makes a single row, which is the shape `load` cuts up.
    arrange(frames, static_cast<int>(frames.size())).enlarged(scale).save(job.output(name + ".png"));
    std::ostringstream text;
    text << "frames " << frames.size() << "\norigin " << originX * scale << ' ' << originY * scale << "\nmask "
         << maskText(*this) << '\n';
    writeFile(job.output(name + ".sprite"), text.str());
}

Sprite Sprite::load(const Path& description) {
    Sprite sprite{.name = description.stem().string()};
    int count = 1;
    for (const Line& line : splitLines(description, readFile(description))) {
        // Whatever `describe` does not know is taken as the `frames` line, without a look at its
        // first word. A new kind of line therefore has to be handled in `describe`.
        if (!sprite.describe(line)) count = line.positive(1);
    }
    const Image strip = Image::load(Path(description).replace_extension(".png"));
    // The strip does not store the frame width: 96 pixels with 4 frames gives 24 each.
    sprite.width = strip.width() / count;
    sprite.height = strip.height();
    for (int i = 0; i < count; ++i)
        sprite.frames.push_back(strip.cropped(i * sprite.width, 0, sprite.width, sprite.height));
    return sprite;
}

} // namespace bake
