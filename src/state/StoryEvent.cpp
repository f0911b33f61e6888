/*
 * Moves a story step forwards or back by a count, stopping at either end.
 */
#include "state/StoryEvent.h"

#include <algorithm>

namespace corvie {

StoryEvent storyEventAfter(StoryEvent event, int steps) {
    // Added in long long so that a huge count cannot overflow int; 53 plus 5 gives 58, which the
    // clamp brings back to 54.
    const long long step = static_cast<long long>(event) + steps;
    return static_cast<StoryEvent>(
        std::clamp(step, static_cast<long long>(firstStoryEvent), static_cast<long long>(lastStoryEvent)));
}

} // namespace corvie
