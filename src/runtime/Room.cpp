/*
 * Parses a Tiled map with pugixml into a Room. A reader made for one file takes the map's size
 * first, then the tilesets, and only then the layers, because each tile number is looked up among
 * the tilesets. Pictures come from the shared assets, by paths relative to the file that names
 * them, and the room keeps only pointers to them. Whatever fails a check throws a Fault, so a
 * half-read room never reaches the caller.
 */
#include "runtime/Room.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "runtime/Assets.h"
#include "runtime/Fault.h"
#include "runtime/Numbers.h"

namespace corvie {
namespace {

namespace fs = std::filesystem;

// The caller supplies the document because the returned node is only a handle into it and is of no
// use once the document is gone.
pugi::xml_node load(pugi::xml_document& document, const fs::path& path, const char* root) {
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (!result) throw Fault("cannot read " + path.string() + ": " + result.description());
    if (!document.child(root)) throw Fault(path.string() + " holds no " + root);
    return document.child(root);
}

// Pugixml lets a search go on from a null node, so a missing list or property ends as a null
// attribute. That tests as false, and callers need no check on the way.
pugi::xml_attribute property(pugi::xml_node owner, const char* name) {
    return owner.child("properties").find_child_by_attribute("property", "name", name).attribute("value");
}

// Serves one call of read, which fills the size and the tilesets that the const helpers rely on.
class RoomReader {
public:
    RoomReader(fs::path path, Assets& assets) : path_(std::move(path)), assets_(assets) {}

    Room read() {
        pugi::xml_document document;
        const pugi::xml_node map = load(document, path_, "map");
        columns_ = map.attribute("width").as_int();
        rows_ = map.attribute("height").as_int();
        // A missing or unreadable attribute reads as 0, so it is caught here as well.
        if (columns_ <= 0 || rows_ <= 0) fail("it has no size");
        if (map.attribute("tilewidth").as_int() != tileSize) fail("its tiles are not 40 px wide");

        Room room;
        room.name = path_.stem().string();
        // The leading 1.0 makes the whole product a double, so large maps cannot overflow an int.
        // 20 columns give 800 pixels.
        room.width = 1.0 * columns_ * tileSize;
        room.height = 1.0 * rows_ * tileSize;
        room.fixedView = property(map, "fixedView").as_bool();
        if (const auto colour = map.attribute("backgroundcolor")) room.colour = readColour(colour.value());
        // Has to come before the tile layers, whose tiles are resolved as they are read.
        for (const auto tileset : map.children("tileset")) readTileset(tileset);
        for (const auto layer : map.children("imagelayer")) room.backgrounds.push_back(readBackground(layer));
        for (const auto layer : map.children("layer")) room.layers.push_back(readLayer(layer));
        for (const auto group : map.children("objectgroup")) {
            for (const auto object : group.children("object")) room.placements.push_back(readPlacement(object));
        }
        return room;
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw Fault(path_.string() + " is damaged: " + why); }

    // A missing attribute is allowed and gives the default; one that is there but does not parse
    // is a fault.
    double number(pugi::xml_attribute attribute, double otherwise = 0) const {
        if (!attribute) return otherwise;
        const auto value = parseNumber(attribute.value());
        if (!value) fail('"' + std::string(attribute.value()) + "\" is not a number");
        return *value;
    }

    Colour readColour(std::string_view text) const {
        unsigned value = 0;
        const char* end = text.data() + text.size();
        if (!text.starts_with('#') || std::from_chars(text.data() + 1, end, value, 16).ptr != end) fail("its colour");
        // The casts keep the low eight bits of each shift: #ff8000 gives 255, 128 and 0. Tiled
        // puts alpha in front when it writes eight digits, and that is cut off, so #80ff8000 gives
        // the same colour.
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }

    const Picture& imageOf(pugi::xml_node owner, const fs::path& file) const {
        // Folding the path lets one picture go by one name from wherever it is reached:
        // rooms/../art/wall.png becomes art/wall.png.
        const fs::path image = file.parent_path() / owner.child("image").attribute("source").value();
        return assets_.picture(image.lexically_normal().string());
    }

    // The map gives only the first tile number and the tileset's file. The image is named inside
    // that file, relative to it and not to the map.
    void readTileset(pugi::xml_node reference) {
        const fs::path file = path_.parent_path() / reference.attribute("source").value();
        pugi::xml_document document;
        // The picture belongs to the assets, so the pointer outlives this local document.
        tilesets_[reference.attribute("firstgid").as_uint()] = &imageOf(load(document, file, "tileset"), file);
    }

    Background readBackground(pugi::xml_node layer) const {
        return {.picture = &imageOf(layer, path_),
                .x = number(layer.attribute("offsetx")),
                .y = number(layer.attribute("offsety")),
                .repeatX = layer.attribute("repeatx").as_bool(),
                .repeatY = layer.attribute("repeaty").as_bool(),
                .alpha = number(layer.attribute("opacity"), 1)};
    }

    // Turns a number from the map into a picture and a place in it. With tilesets that start at 1
    // and 101, number 105 is index 4 of the second.
    Tile tileFor(std::uint32_t code) const {
        const std::uint32_t id = code & 0x0fffffff; // Tiled keeps the flips in the top bits
        // Tiled writes 0 for an empty cell; the default tile has no picture.
        if (id == 0) return {};
        // This is the first tileset that starts after the number, so the one before it is the
        // candidate. If there is none before it, the number is lower than every tileset's first.
        auto tileset = tilesets_.upper_bound(id);
        if (tileset == tilesets_.begin()) fail("tile " + std::to_string(id) + " is in no tileset");
        const auto& [firstId, picture] = *--tileset;
        const int index = static_cast<int>(id - firstId);
        const int perRow = picture->width / tileSize;
        // Only whole tiles count: a picture of 400 by 80 pixels has 10 in a row and 2 rows, so the
        // last index is 19.
        if (index >= perRow * (picture->height / tileSize)) fail("tile " + std::to_string(id) + " is in no tileset");
        // The three highest bits are independent flags: 0x80000005 is tile 5, mirrored only.
        return {.picture = picture,
                .index = index,
                .mirrored = (code & 0x80000000) != 0,
                .flipped = (code & 0x40000000) != 0,
                .transposed = (code & 0x20000000) != 0};
    }

    TileLayer readLayer(pugi::xml_node node) const {
        const std::string name = node.attribute("name").value();
        TileLayer layer{.columns = columns_, .rows = rows_, .alpha = number(node.attribute("opacity"), 1)};
        if (const auto depth = property(node, "depth")) layer.depth = number(depth);

        const std::string_view csv = node.child_value("data");
        constexpr std::string_view separators = ", \t\r\n";
        // Commas and white space separate alike, so line ends carry no meaning and rows follow
        // from the count alone.
        for (auto at = csv.find_first_not_of(separators); at != std::string_view::npos;) {
            std::uint32_t code = 0;
            const auto read = std::from_chars(csv.data() + at, csv.data() + csv.size(), code);
            // Catches text that does not start with a digit as well as numbers that do not fit in
            // 32 bits.
            if (read.ec != std::errc{}) fail("layer " + name + " is not CSV");
            layer.tiles.push_back(tileFor(code));
            at = csv.find_first_not_of(separators, read.ptr - csv.data());
        }
        // The tiles have no coordinates of their own, so one too many or too few would shift the
        // rows. The product is widened first to keep it from overflowing.
        if (std::ssize(layer.tiles) != std::ptrdiff_t{columns_} * rows_) fail("layer " + name + " has the wrong size");
        layer.tiles.shrink_to_fit();
        return layer;
    }

    Placement readPlacement(pugi::xml_node object) const {
        Placement placement;
        // The type may stand under either name; "type" wins if both are there.
        placement.type = object.attribute(object.attribute("type") ? "type" : "class").value();
        placement.position = {number(object.attribute("x")), number(object.attribute("y"))};
        const Box area{0, 0, number(object.attribute("width")), number(object.attribute("height"))};
        // An object without a size, such as a point, leaves the area unset.
        if (!area.empty()) placement.area = area;
        for (const auto entry : object.child("properties").children("property")) {
            readProperty(placement, entry.attribute("name").value(), entry.attribute("value"));
        }
        return placement;
    }

    void readProperty(Placement& placement, const std::string& name, pugi::xml_attribute value) const {
        // Leads from a property's name to the field it fills, so a new numeric property needs only
        // an entry here. Built once, at the first call.
        static const std::map<std::string, std::optional<double> Placement::*> numbers = {
            {"frame", &Placement::frame},   {"frameSpeed", &Placement::frameSpeed}, {"xscale", &Placement::xscale},
            {"yscale", &Placement::yscale}, {"angle", &Placement::angle},           {"alpha", &Placement::alpha},
            {"depth", &Placement::depth}};
        if (name == "sprite") {
            placement.sprite = value.value();
        } else if (name == "solid") {
            placement.solid = value.as_bool();
        } else if (const auto field = numbers.find(name); field != numbers.end()) {
            placement.*field->second = number(value);
        } else {
            // An unknown name is a fault rather than ignored, so a misspelt property shows up when
            // the room is read.
            fail(placement.type + " has the unknown property " + name);
        }
    }

    fs::path path_;
    Assets& assets_;
    int columns_ = 0;
    int rows_ = 0;
    // Has to be an ordered map, as tileFor searches for the nearest lower first number.
    std::map<std::uint32_t, const Picture*> tilesets_; ///< by the number of their first tile
};

} // namespace

Room readRoom(const std::string& path, Assets& assets) {
    return RoomReader(path, assets).read();
}

} // namespace corvie
