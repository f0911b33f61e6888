/*
 * Maps the letters of text sources to colours and pulls arbitrary pixels to the nearest of those
 * colours. The constructor reads the list through the job, which makes the palette an input of the
 * results, and checks it fully, so the lookups can rely on at least one well-formed colour.
 */
#include "bake/Palette.h"

#include <algorithm>

namespace bake {

Palette::Palette(Job& job) {
    const Path file = job.studio() / "palette.txt";
    for (const Line& line : splitLines(file, job.read(file))) {
        line.expect("LETTER RRGGBB NAME");
        const std::string& hex = line.words[1];
        // Only lower-case digits pass. After this check `std::stoi` cannot fail, and `ff8000`
        // gives 255, 128, 0.
        if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdef") != std::string::npos) {
            line.fail("`" + hex + "` is not a colour");
        }
        const auto channel = [&](int at) {
            return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
        };
        // A letter that is listed again takes the later colour.
        colours_[line.words[0][0]] = {channel(0), channel(2), channel(4), 255};
    }
    // `snap` dereferences the nearest entry, which needs the map not to be empty.
    if (colours_.empty()) throw Error({file}, "has no colours");
}

Pixel Palette::colour(char letter, const Place& place) const {
    if (letter == '.') return {};
    const auto found = colours_.find(letter);
    if (found == colours_.end()) throw Error(place, std::string("`") + letter + "` is not in the palette");
    return found->second;
}

Pixel Palette::snap(Pixel pixel) const {
    if (pixel.a == 0) return {};
    // Squared distance in RGB, without opacity; squaring keeps the order, so no root is needed. On
    // a tie the lower letter wins, as the map is sorted.
    const auto distance = [pixel](const auto& entry) {
        const int r = entry.second.r - pixel.r;
        const int g = entry.second.g - pixel.g;
        const int b = entry.second.b - pixel.b;
        return r * r + g * g + b * b;
    };
    Pixel nearest = std::ranges::min_element(colours_, {}, distance)->second;
    nearest.a = pixel.a;
    return nearest;
}

} // namespace bake
