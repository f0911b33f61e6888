/*
 * Builds one picture out of many sprites and tilesets, for a person to look over. Each name is
 * looked up under the assets folder and loaded as a `Sprite`, so tilesets and sprites share the
 * same path from there on. The frames are then laid out at the largest zoom, and again at smaller
 * ones until the sheet fits. Only the layout finally chosen is drawn, cell by cell.
 */
#include "bake/Sheet.h"

#include <algorithm>
#include <pugixml.hpp>

#include "bake/Grid.h"

namespace bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr int comfortableHeight = 1200;
constexpr int largestZoom = 8;
constexpr int gap = 8;
constexpr Pixel backdrop{62, 70, 78, 255};
constexpr Pixel cellBackdrop{98, 110, 116, 255};
constexpr Pixel maskInk{255, 60, 220, 150};
constexpr Pixel originInk{40, 255, 255, 255};

/// A tileset as a sprite with a frame for each tile, at the size it was drawn.
Sprite loadTileset(const Path& tsx) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(tsx.c_str()); !parsed) throw Error({tsx}, parsed.description());
    const Image picture = Image::load(Path(tsx).replace_extension(".png"));
    constexpr int size = tileSize * tileScale;
    Sprite sprite{.width = size, .height = size, .mask = Sprite::Mask::none};
    // Tiles run row by row: tile `i` is in column `i % tilesPerRow` of row `i / tilesPerRow`.
    // Without a `tilecount` the attribute reads as 0 and the sprite has no frames.
    for (int i = 0; i < document.child("tileset").attribute("tilecount").as_int(); ++i) {
        sprite.frames.push_back(picture.cropped(i % tilesPerRow * size, i / tilesPerRow * size, size, size));
    }
    return sprite;
}

// Compares file names alone, at any depth, and takes the first match. Directory order is
// unspecified, so two pictures of one name in different folders cannot be told apart here.
Sprite findPicture(const Path& assets, const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().filename() == name + ".sprite") return Sprite::load(entry.path());
        if (entry.path().filename() == name + ".tsx") return loadTileset(entry.path());
    }
    throw Error({assets}, "holds no sprite or tileset called " + name);
}

void markBox(Image& cell, const Box& box, int zoom) {
    Image marks(cell.width(), cell.height());
    // Both edges belong to the box, hence the 1: from 2 to 4 is three pixels, which at zoom 8 is
    // 24 wide and starts at 16.
    const int width = (box.right - box.left + 1) * zoom;
    const int height = (box.bottom - box.top + 1) * zoom;
    marks.fill(box.left * zoom, box.top * zoom, width, height, maskInk);
    // Clearing the inside leaves a frame one pixel thick. It is drawn on an image of its own
    // because clearing it on the cell would wipe out the sprite.
    marks.fill(box.left * zoom + 1, box.top * zoom + 1, width - 2, height - 2, {});
    cell.paint(marks, 0, 0);
}

Image drawCell(const Sprite& sprite, const Image& frame, int zoom) {
    Image cell(frame.width(), frame.height(), cellBackdrop);
    cell.paint(frame, 0, 0);
    // Enlarging comes before the marks, so that their lines stay one pixel thin at every zoom.
    cell = cell.enlarged(zoom);
    if (sprite.box) markBox(cell, *sprite.box, zoom);
    // An origin at 0, 0 is also the default, so it gets no cross.
    if (sprite.originX != 0 || sprite.originY != 0) {
        cell.fill(sprite.originX * zoom - 3, sprite.originY * zoom, 7, 1, originInk);
        cell.fill(sprite.originX * zoom, sprite.originY * zoom - 3, 1, 7, originInk);
    }
    return cell;
}

// The cells point into the sprites given to `layOut`, so those must stay alive and unmoved for as
// long as the layout is used.
struct Layout {
    struct Cell {
        const Sprite* sprite;
        const Image* frame;
        int x, y;
    };
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

Layout layOut(const std::vector<Sprite>& sprites, int zoom) {
    Layout layout;
    int x = gap;
    int y = gap;
    for (const Sprite& sprite : sprites) {
        for (const Image& frame : sprite.frames) {
            // The first cell of a row is placed however wide it is, or it would never find a row.
            // With frames 40 wide at zoom 8, cells start at 8, 336, 664 and 992. A fifth would
            // need 1320 + 320 + 8 = 1648, more than 1600, so it wraps.
            if (x > gap && x + sprite.width * zoom + gap > sheetWidth) {
                x = gap;
                // The height so far already includes the tallest cell above and the gap below it.
                y = layout.height;
            }
            layout.cells.push_back({&sprite, &frame, x, y});
            x += sprite.width * zoom + gap;
            layout.width = std::max(layout.width, x);
            layout.height = std::max(layout.height, y + sprite.height * zoom + gap);
        }
        x += 2 * gap;
    }
    return layout;
}

} // namespace

Image makeSheet(const Path& assets, const std::vector<std::string>& names) {
    std::vector<Sprite> sprites;
    sprites.reserve(names.size());
    for (const std::string& name : names) sprites.push_back(findPicture(assets, name));

    int zoom = largestZoom;
    Layout layout = layOut(sprites, zoom);
    // At zoom 1 the sheet is accepted even if it is still too large.
    while (zoom > 1 && (layout.width > sheetWidth || layout.height > comfortableHeight))
        layout = layOut(sprites, --zoom);

    Image sheet(layout.width, layout.height, backdrop);
    for (const auto& cell : layout.cells) sheet.paint(drawCell(*cell.sprite, *cell.frame, zoom), cell.x, cell.y);
    return sheet;
}

} // namespace bake
