#pragma once

#include <memory>
#include <string>

#include "runtime/World.h"

namespace corvie {

/// Watches the director while the game is played. Each time it opens a page, it notes where two blocks are live and
/// both have a page there: only the later one's words show then, and the order of the scenes decides which.
class SceneOverlaps {
public:
    /// Hands the world a copy of its script whose keys report here.
    explicit SceneOverlaps(World& world);

    /// A line for each pair, the earlier block first, with the room, the story step and the page where it was first
    /// seen. Empty while the director has opened one block at a time.
    std::string seen() const;

private:
    struct Watch;
    std::shared_ptr<Watch> watch_;
};

} // namespace corvie
