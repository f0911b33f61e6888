#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/Image.h"

namespace bake {

struct Sprite {
    enum class Mask { box, exact, none };

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Image> frames;
    int originX = 0;
    int originY = 0;
    Mask mask = Mask::box;
    std::optional<Box> box; ///< Without one, the box round every opaque pixel of every frame.
    int scale = 1;

    /// Applies an `origin`, `mask` or `scale` line. False for any other line.
    bool describe(const Line& line);

    /// Writes the strip and its description.
    void save(const Job& job) const;
    static Sprite load(const Path& description);
};

} // namespace bake
