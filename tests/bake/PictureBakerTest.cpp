/*
 * Bakes tiny grid and SVG sources in a scratch studio and compares the pictures, sprite data and
 * errors with what the tests spell out. bake() writes a source, bakes it and returns the files
 * that the job read; letters() turns a baked picture back into palette letters. Sources of one
 * test share its folder, so one that is included has to be written first.
 */
#include <gtest/gtest.h>

#include "bake/Bakers.h"
#include "bake/Process.h"
#include "bake/Sprite.h"

namespace bake {
namespace {

/// A studio of three colours in a folder of its own.
class PictureBaker : public testing::Test {
protected:
    PictureBaker() { writeFile(root / "studio/palette.txt", "k 000000 ink\nr ff0000 red\nb 0000ff blue\n"); }

    std::set<Path> bake(const std::string& source, const std::string& text) {
        writeFile(root / ("studio/" + source), text);
        Job job(root.path(), root / ("studio/" + source));
        bakeSource(job);
        return job.inputs();
    }

    /// A baked picture in palette letters, each row ending in "/".
    std::string letters(const std::string& asset) const {
        const Image image = Image::load(root / ("assets/" + asset));
        std::string text;
        for (int y = 0; y < image.height(); ++y, text += '/') {
            for (int x = 0; x < image.width(); ++x) {
                const Pixel pixel = image.at(x, y);
                // Transparency comes first, since a clear pixel with no red or blue in it would
                // otherwise read as 'k'.
                text += pixel.a == 0             ? '.'
                        : pixel.r == 255         ? 'r'
                        : pixel.b == 255         ? 'b'
                        : pixel.r + pixel.b == 0 ? 'k'
                                                 : '?';
            }
        }
        return text;
    }

    ScratchFolder root;
};

TEST_F(PictureBaker, GridCommandsPaintInOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"put hook 0 0", "rb./r../.../"},         {"put hook 1 0 mirror", ".br/..r/.../"},
        {"put hook 0 1 flip", ".../r../rb./"},    {"put hook 0 0 turn", "rr./.b./.../"},
        {"put hook -1 0", "b../.../.../"},        {"put hook 0 0\nrecolour rb br", "br./b../.../"},
        {"at 1 1\nr\noutline k", ".k./krk/.k./"}, {"fill r 0 0 3 2\nfill . 0 0 1 1\nat 1 1\n._", ".rr/rr./.../"},
    };
    bake("sprites/a/parts.grid", "part hook\nrb\nr.\n");
    // At x -1 only the hook's right column is left in the frame. In the last case '.' in a grid
    // row keeps the red beneath it and '_' clears it, whereas a fill with '.' clears.
    for (const auto& [commands, picture] : cases) {
        const auto inputs =
            bake("sprites/a/a.grid", "include parts.grid\nsprite s 3 3\nframe # the only one\n" + commands);
        EXPECT_EQ(letters("sprites/a/s.png"), picture) << commands;
        EXPECT_EQ(inputs.size(), 3) << "the source, its include and the palette";
    }
}

TEST_F(PictureBaker, ScaleCarriesOriginAndMaskAlong) {
    bake("sprites/a/a.grid", "sprite s 3 2\norigin 1 1\nscale 2\nframe\n.r\nframe\nat 2 0\nb\n");
    // The pixels at x 1 and x 2 of the two frames share one box with inclusive edges, 1 0 2 0; at
    // twice the size it covers 2 0 to 5 1.
    EXPECT_EQ(readFile(root / "assets/sprites/a/s.sprite"), "frames 2\norigin 2 2\nmask box 2 0 5 1\n");
}

TEST_F(PictureBaker, SvgFramesShareWhatStandsOutsideThemAndSnapToThePalette) {
    bake("sprites/a/s.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="1">
        <rect width="1" height="1" fill="#111"/>
        <g class="frame"><rect id="dot" x="1" width="1" height="1" fill="#e21"/></g>
        <g class="frame"><use href="#dot" x="1"/></g></svg>)");
    // The second frame borrows the first one's dot and shifts it by 1, so it lands at x 2. The
    // near-black #111 becomes ink and #e21 red.
    EXPECT_EQ(letters("sprites/a/s.png"), "kr.k.r/");
}

TEST_F(PictureBaker, MistakesNameTheirLine) {
    // Each source goes wrong on its third line, and the error must name the source together with
    // that number.
    const std::pair<std::string, std::string> cases[] = {
        {"sprites/a/a.grid", "sprite s 2 2\nframe\nrz"},
        {"sprites/a/a.grid", "sprite s 2 2\nframe\nrrr"},
        {"sprites/a/a.grid", "sprite s 2 2\nframe\nput nothing 0 0"},
        {"sprites/a/a.grid", "\n# round and round\ninclude a.grid"},
        {"sprites/a/a.svg", "<svg>\n<g>\n</svg>"},
        {"tilesets/a.grid", "tile floor\nr\ntile floor"},
        {"fonts/a.grid", "glyphs AB\nW. .W\nW."},
    };
    for (const auto& [source, text] : cases) {
        try {
            bake(source, text);
            // Reached only if the bake went through without an error.
            ADD_FAILURE() << "baked " << text;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(source + ":3: "), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace bake
