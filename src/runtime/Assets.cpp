/*
 * Finds the game's assets by name and reads them from the folder. The constructor loads the room
 * order and indexes the sprite files, while the contents of an asset wait for its first use. The
 * getters for pictures, sprites, fonts, recordings and rooms go through cached and hand out
 * references to the stored objects; Audio uses such addresses as keys, so an entry must not move.
 * The sprite and font readers parse with expect, which lets one check at the end catch an earlier
 * error.
 */
#include "runtime/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "runtime/Fault.h"
#include "runtime/OggFile.h"

namespace corvie {
namespace {

namespace fs = std::filesystem;

std::ifstream open(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Fault("cannot read " + path);
    return file;
}

/// Reads the next word, which has to be this one.
std::istream& expect(std::istream& file, std::string_view keyword) {
    // Once failbit is set, later reads from the stream do nothing, so callers can chain them and
    // test the stream once.
    std::string word;
    if (file >> word && word != keyword) file.setstate(std::ios::failbit);
    return file;
}

Picture readPictureSize(const std::string& path) {
    // A PNG has its signature in the first 8 bytes and its width and height at 16 and 20. A
    // shorter file leaves zeros in the array and is refused below for its size.
    std::array<char, 24> header{};
    open(path).read(header.data(), header.size());
    const auto bigEndian = [&](int at) {
        unsigned value = 0;
        // The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. Without the cast to unsigned char, a
        // byte of 128 or more could be sign-extended and spoil the higher bits.
        for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
        return static_cast<int>(value);
    };
    Picture picture{path, bigEndian(16), bigEndian(20)};
    const bool isPng = std::string_view(&header[1], 3) == "PNG";
    if (!isPng || picture.width <= 0 || picture.height <= 0) throw Fault(path + " is damaged");
    return picture;
}

template <class T, class Read>
const T& cached(NameMap<T>& cache, std::string_view name, Read read) {
    const auto found = cache.find(name);
    // read runs before anything is stored, so if it throws the cache stays as it was and a later
    // request reads again.
    return found != cache.end() ? found->second : cache.emplace(name, read()).first->second;
}

} // namespace

Assets::Assets(std::string folder, OpacityReader readOpacity) : folder_(std::move(folder)), readOpacity_(readOpacity) {
    std::ifstream order = open(path("rooms/order.txt"));
    for (std::string name; order >> name;) roomOrder_.push_back(name);
    if (roomOrder_.empty()) throw Fault(path("rooms/order.txt") + " names no room");

    std::error_code error;
    // If the folder cannot be opened the loop has no rounds, and the check of error after it tells
    // this from a folder without sprites.
    for (const auto& entry : fs::recursive_directory_iterator(path("sprites"), error)) {
        fs::path file = entry.path();
        if (file.extension() != ".sprite") continue;
        const std::string name = file.stem().string();
        // The key is the bare file name, so a/door.sprite and b/door.sprite clash even though
        // their folders differ. The name is taken first, because replace_extension changes file
        // itself.
        if (!spritePaths_.emplace(name, file.replace_extension().string()).second) {
            throw Fault("two sprites are named " + name);
        }
    }
    if (error) throw Fault("cannot read " + path("sprites"));
}

// The parameter hides the method path here: it is used as given, without the assets folder in
// front.
const Picture& Assets::picture(const std::string& path) {
    return cached(pictures_, path, [&] { return readPictureSize(path); });
}

const Sprite& Assets::sprite(std::string_view name) {
    return cached(sprites_, name, [&] { return readSprite(name); });
}

const Font& Assets::font(std::string_view name) {
    return cached(fonts_, name, [&] { return readFont(name); });
}

const Recording& Assets::recording(std::string_view name) {
    return cached(recordings_, name, [&] {
        const bool music = name.starts_with("mus");
        const std::string file = path((music ? "music/" : "sounds/") + std::string(name) + ".ogg");
        return Recording{std::string(name), file, OggFile(file).seconds(), music};
    });
}

const Room& Assets::room(std::string_view name) {
    return cached(rooms_, name, [&] { return readRoom(path("rooms/" + std::string(name) + ".tmx"), *this); });
}

std::optional<int> Assets::roomNumber(std::string_view name) const {
    const auto found = std::find(roomOrder_.begin(), roomOrder_.end(), name);
    if (found == roomOrder_.end()) return std::nullopt;
    return static_cast<int>(found - roomOrder_.begin());
}

Sprite Assets::readSprite(std::string_view name) {
    const auto stem = spritePaths_.find(name);
    if (stem == spritePaths_.end()) throw Fault("there is no sprite " + std::string(name) + " in " + path("sprites"));

    Sprite sprite{.name = std::string(name), .picture = readPictureSize(stem->second + ".png")};
    std::ifstream file = open(stem->second + ".sprite");
    std::string mask;
    expect(file, "frames") >> sprite.frames;
    expect(file, "origin") >> sprite.origin.x >> sprite.origin.y;
    expect(file, "mask") >> mask;
    if (mask == "box") file >> sprite.mask.left >> sprite.mask.top >> sprite.mask.right >> sprite.mask.bottom;
    const bool knownMask = mask == "box" || mask == "exact" || mask == "none";
    // The test for fewer than one frame comes before the remainder, which would otherwise divide
    // by zero.
    if (!file || !knownMask || sprite.frames < 1 || sprite.picture.width % sprite.frames != 0) {
        throw Fault(stem->second + ".sprite is damaged");
    }

    // The frames lie side by side: a picture 96 wide with 4 frames gives a sprite 24 wide.
    sprite.width = sprite.picture.width / sprite.frames;
    sprite.height = sprite.picture.height;
    if (mask == "box") { // the file names the last pixel inside
        // A box from 2 to 9 covers 8 pixels, so its right edge becomes 10.
        sprite.mask.right += 1;
        sprite.mask.bottom += 1;
    } else if (mask == "exact") {
        sprite.mask = {0, 0, 1.0 * sprite.width, 1.0 * sprite.height};
        // This covers the whole picture, with every frame in it, and not just one frame's width.
        sprite.opaque = opaquePixels(sprite.picture);
    }
    return sprite;
}

Font Assets::readFont(std::string_view name) {
    const std::string stem = path("fonts/" + std::string(name));
    Font font{.name = std::string(name), .picture = readPictureSize(stem + ".png")};
    std::ifstream file = open(stem + ".font");
    expect(file, "cell") >> font.cellWidth >> font.cellHeight;
    expect(file, "line") >> font.lineHeight;
    expect(file, "advances");
    // Too few numbers make the stream fail and the font is refused; further ones are not read.
    for (int& advance : font.advances) file >> advance;
    if (!file) throw Fault(stem + ".font is damaged");
    return font;
}

} // namespace corvie
