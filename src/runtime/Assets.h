#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Font.h"
#include "runtime/NameMap.h"
#include "runtime/Room.h"
#include "runtime/Sprite.h"

namespace corvie {

/// A sound ("snd...") or a track ("mus...").
struct Recording {
    std::string name;
    std::string path;
    double seconds = 0;
    bool music = false;
};

/// The assets folder. Each asset is read when it is first asked for and then stays where it is in memory.
/// One that is missing or damaged throws a Fault that names it.
class Assets {
public:
    /// Decodes a picture for `opaquePixels`.
    using OpacityReader = std::vector<bool> (*)(const Picture&, int darkest);

    Assets(std::string folder, OpacityReader readOpacity);

    std::string path(std::string_view relative) const { return folder_ + '/' + std::string(relative); }

    const Picture& picture(const std::string& path);
    /// Row by row, which pixels are opaque and have some channel at least that bright.
    std::vector<bool> opaquePixels(const Picture& picture, int darkest = 0) const {
        return readOpacity_(picture, darkest);
    }
    const Sprite& sprite(std::string_view name);
    bool hasSprite(std::string_view name) const { return spritePaths_.contains(name); }
    const Font& font(std::string_view name);
    const Recording& recording(std::string_view name);
    const Room& room(std::string_view name);
    /// Takes the place of the file of its name, unless that has been read.
    void addRoom(const Room& room) { rooms_.emplace(room.name, room); }

    /// A room's place in this list is its number.
    const std::vector<std::string>& roomOrder() const { return roomOrder_; }
    std::optional<int> roomNumber(std::string_view name) const;

private:
    Sprite readSprite(std::string_view name);
    Font readFont(std::string_view name);

    std::string folder_;
    OpacityReader readOpacity_;
    std::vector<std::string> roomOrder_;
    NameMap<std::string> spritePaths_; ///< without the extension
    NameMap<Picture> pictures_;
    NameMap<Sprite> sprites_;
    NameMap<Font> fonts_;
    NameMap<Recording> recordings_;
    NameMap<Room> rooms_;
};

} // namespace corvie
