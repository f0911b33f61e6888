/*
 * Finds blocks that are live together by wrapping each block's key in one that reports to a shared
 * Watch. The director's own pass over the keys drives it: the first key empties the list, live
 * ones add themselves, and the last one records the pairs.
 */
#include "story/SceneOverlaps.h"

#include <map>
#include <utility>
#include <vector>

#include "dialogue/Director.h"
#include "drive/BlockName.h"
#include "state/GlobalState.h"
#include "state/Variables.h"

namespace corvie {

struct SceneOverlaps::Watch {
    const Script* script = nullptr;
    /// The director tries every key in order: the blocks that it has found live so far, with a page at its place.
    std::vector<std::size_t> live;
    std::map<std::string, std::string> pairs; ///< each with where it was first seen

    // Only neighbours are paired: with blocks 2, 5 and 9 live, it notes 2 with 5 and 5 with 9. A
    // pair already known keeps its first place.
    void note(Director& d) {
        for (std::size_t later = 1; later < live.size(); ++later) {
            const std::string pair =
                blockName((*script)[live[later - 1]]) + " and " + blockName((*script)[live[later]]);
            pairs.try_emplace(pair, d.world().room().name + " at " + storyEventText(global.event) + ", page " +
                                        std::to_string(d.num()));
        }
    }
};

SceneOverlaps::SceneOverlaps(World& world) : watch_(std::make_shared<Watch>()) {
    Script script = world.provided<Script>();
    for (std::size_t index = 0; index < script.size(); ++index) {
        Block& block = script[index];
        const bool last = index + 1 == script.size();
        // The key shares ownership of the watch, since the world's script may outlast this object.
        block.key = [watch = watch_, index, last, key = std::move(block.key), pages = block.pages.size()](Director& d) {
            if (index == 0) watch->live.clear();
            const bool live = key(d);
            // Pages count from 0, so a block of three pages has one at 2 and none at 3.
            if (live && std::cmp_less(d.num(), pages)) watch->live.push_back(index);
            if (last) watch->note(d);
            return live;
        };
    }
    world.provide(std::move(script));
    // Taken only after the script is handed over, because the local one has been moved from.
    watch_->script = &world.provided<Script>();
}

std::string SceneOverlaps::seen() const {
    std::string lines;
    for (const auto& [pair, where] : watch_->pairs) lines += pair + ", in " + where + '\n';
    return lines;
}

} // namespace corvie
