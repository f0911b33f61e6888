/*
 * Bakes the two uses of a `.grid` source, sprites and tilesets. Both bakers read the whole grid
 * first and refuse content that belongs to the other, before they save anything. For a tileset,
 * the order of `grid.tiles` ties the two results together: it sets both a tile's cell in the
 * picture and its id in the XML.
 */
#include <pugixml.hpp>
#include <sstream>

#include "bake/Bakers.h"
#include "bake/Grid.h"

namespace bake {
namespace {

std::string describeTileset(const std::string& name, const std::vector<Tile>& tiles, const Image& picture) {
    pugi::xml_document document;
    pugi::xml_node tileset = document.append_child("tileset");
    tileset.append_attribute("version") = "1.8";
    tileset.append_attribute("name") = name.c_str();
    tileset.append_attribute("tilewidth") = tileSize * tileScale;
    tileset.append_attribute("tileheight") = tileSize * tileScale;
    tileset.append_attribute("tilecount") = tiles.size();
    // Stays at the full row length even for fewer tiles, because `arrange` makes the picture that
    // wide anyway.
    tileset.append_attribute("columns") = tilesPerRow;

    pugi::xml_node image = tileset.append_child("image");
    image.append_attribute("source") = (name + ".png").c_str();
    image.append_attribute("width") = picture.width();
    image.append_attribute("height") = picture.height();

    for (std::size_t id = 0; id < tiles.size(); ++id) {
        pugi::xml_node tile = tileset.append_child("tile");
        // Ids count along the rows as `arrange` lays out the cells, so id 17 is the second cell of
        // the second row.
        tile.append_attribute("id") = id;
        tile.append_attribute("type") = tiles[id].name.c_str();
    }
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

} // namespace

void bakeGridSprites(Job& job) {
    const Grid grid = readGrid(job);
    if (!grid.tiles.empty()) throw Error({job.source()}, "tiles belong in studio/tilesets");
    for (const Sprite& sprite : grid.sprites) sprite.save(job);
}

void bakeTileset(Job& job) {
    const Grid grid = readGrid(job);
    if (!grid.sprites.empty()) throw Error({job.source()}, "sprites belong in studio/sprites");
    // Returning here also keeps an empty list from `arrange`, which takes its cell size from the
    // first picture.
    if (grid.tiles.empty()) return; // Only parts, for other tilesets to include.

    std::vector<Image> cells;
    cells.reserve(grid.tiles.size());
    for (const Tile& tile : grid.tiles) cells.push_back(tile.image);
    const Image picture = arrange(cells, tilesPerRow).enlarged(tileScale);
    picture.save(job.output(job.name() + ".png"));
    writeFile(job.output(job.name() + ".tsx"), describeTileset(job.name(), grid.tiles, picture));
}

} // namespace bake
