/*
 * Bakes an SVG drawing into a sprite, with one frame for each group of class `frame`, or a single
 * frame of the whole drawing if there are none. Size, origin, mask, scale and outline come from
 * attributes of the root element. Each frame is rendered by rsvg-convert from its own copy of the
 * document, then cropped, reduced to the palette and outlined. The index of a group is also the
 * index of its frame, which `saveNamedFrames` relies on.
 */
#include <algorithm>
#include <pugixml.hpp>

#include "bake/Bakers.h"
#include "bake/Palette.h"
#include "bake/Process.h"
#include "bake/Sprite.h"

namespace bake {
namespace {

Place placeOf(const Job& job, const std::string& text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return {job.source(), 1 + static_cast<int>(std::count(text.begin(), end, '\n'))};
}

Sprite describeSprite(const Job& job, pugi::xml_node svg, const Place& place) {
    Sprite sprite{
        .name = job.name(), .width = svg.attribute("width").as_int(), .height = svg.attribute("height").as_int()};
    // A document whose root is not <svg> also ends here, since attributes of a missing node read
    // as 0.
    if (sprite.width <= 0 || sprite.height <= 0) throw Error(place, "<svg> needs a width and a height");
    for (const std::string property : {"origin", "mask", "scale"}) {
        if (const pugi::xml_attribute value = svg.attribute(("data-" + property).c_str())) {
            // An attribute is rewritten as a line of a sprite description, so `data-origin="8 15"`
            // is read as `origin 8 15` by the same rules.
            sprite.describe({place, splitWords(property + " " + value.value())});
        }
    }
    return sprite;
}

/// Renders the document with one frame's group showing. The others move into <defs>, where <use> still finds them.
Image renderFrame(const Job& job, const pugi::xml_document& original, std::size_t shown) {
    pugi::xml_document document;
    // Working on a copy keeps the groups in place for the next frame. The same query on equal
    // documents gives the same order, so `shown` means the same group in both.
    document.reset(original);
    const pugi::xpath_node_set groups = document.select_nodes("//g[@class='frame']");
    pugi::xml_node hidden = document.child("svg").append_child("defs");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i != shown) hidden.append_move(groups[i].node());
    }

    const ScratchFolder scratch;
    const Path svg = scratch / "frame.svg";
    const Path png = scratch / "frame.png";
    if (!document.save_file(svg.c_str())) throw Error({svg}, "cannot be written");
    runProgram(job.source(), {"rsvg-convert", "--output", png, svg});
    return Image::load(png);
}

/// A frame with a `data-sprite` is also a sprite of its own, under that name.
void saveNamedFrames(Job& job, const Sprite& sprite, const pugi::xpath_node_set& groups) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const pugi::xml_attribute name = groups[i].node().attribute("data-sprite");
        if (!name) continue;
        // The copy keeps the size, origin, mask and scale of the whole. If no box was given, it is
        // later measured round this one frame alone.
        Sprite single = sprite;
        single.name = name.value();
        single.frames = {sprite.frames[i]};
        single.save(job);
    }
}

} // namespace

void bakeSvgSprite(Job& job) {
    const Palette palette(job);
    const std::string text = job.read(job.source());
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw Error(placeOf(job, text, parsed.offset), parsed.description());
    }
    const pugi::xml_node svg = document.child("svg");
    const Place place = placeOf(job, text, svg.offset_debug());
    const std::string outline = svg.attribute("data-outline").value();

    Sprite sprite = describeSprite(job, svg, place);
    const pugi::xpath_node_set groups = document.select_nodes("//g[@class='frame']");
    // Without groups, the one pass hides nothing and renders everything.
    const std::size_t count = std::max<std::size_t>(1, groups.size());
    for (std::size_t i = 0; i < count; ++i) {
        Image frame = renderFrame(job, document, i).cropped(0, 0, sprite.width, sprite.height);
        // The outline must come after this step, so that it follows the edges of the snapped
        // picture and not the blended ones of the renderer.
        for (Pixel& pixel : frame.pixels()) pixel = palette.snap(pixel);
        // Only the first character of `data-outline` counts, as a key into the palette.
        if (!outline.empty()) frame.outline(palette.colour(outline[0], place));
        sprite.frames.push_back(std::move(frame));
    }
    saveNamedFrames(job, sprite, groups);
    sprite.save(job);
}

} // namespace bake
