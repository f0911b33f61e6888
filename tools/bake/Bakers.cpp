/*
 * Looks up a source's department and extension in a table and hands the job to the baker found
 * there, or throws if no row fits.
 */
#include "bake/Bakers.h"

namespace bake {
namespace {

struct Baker {
    std::string_view department;
    std::string_view extension; ///< The `bake` target in CMakeLists.txt looks for the same ones.
    void (*bake)(Job&);
};

// Both columns are needed to tell rows apart: .grid appears under sprites, tilesets and fonts,
// each with a different baker.
constexpr Baker bakers[] = {
    {"sprites", ".grid", bakeGridSprites}, {"sprites", ".svg", bakeSvgSprite}, {"tilesets", ".grid", bakeTileset},
    {"fonts", ".grid", bakeFont},          {"music", ".abc", bakeMusic},       {"sounds", ".recipe", bakeSounds},
};

} // namespace

void bakeSource(Job& job) {
    for (const Baker& baker : bakers) {
        if (job.department() == baker.department && job.source().extension() == baker.extension) return baker.bake(job);
    }
    throw Error({job.source()}, "is no kind of source that can be baked");
}

} // namespace bake
