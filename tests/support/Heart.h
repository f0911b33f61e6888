#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runtime/FrameRecord.h"

namespace corvie {

/// Whether the frame's one heart, the cursor of every choice, stands just left of the text, on its first line.
inline testing::AssertionResult heartBeside(const FrameRecord& frame, std::string_view text) {
    const auto hearts = frame.spritesNamed("sprSoul");
    const DrawnText* label = frame.text(text);
    if (hearts.size() != 1 || !label) {
        return testing::AssertionFailure()
               << hearts.size() << " hearts, and \"" << text << "\" " << (label ? "drawn" : "not drawn") << ", in\n"
               << frame.listing();
    }
    const Point heart = hearts.front()->at;
    const double gap = label->at.x - heart.x;
    const double drop = heart.y - label->at.y;
    if (gap > 0 && gap <= 45 && drop >= 0 && drop < 30) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the heart is at " << heart.x << ',' << heart.y << ", and \"" << text
                                       << "\" at " << label->at.x << ',' << label->at.y;
}

} // namespace corvie
